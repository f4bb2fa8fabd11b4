#include "app/ScreenLayouts.h"

namespace pelkora {

ScreenLayouts::ScreenLayouts(ProgramContext context) : context_(context) {}

void ScreenLayouts::fullScreen() {}

void ScreenLayouts::halfScreen() {}

void ScreenLayouts::quarterScreen() {}

} // namespace pelkora
