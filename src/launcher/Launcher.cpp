#include "launcher/Launcher.h"

namespace pelkora {

Launcher::Launcher(ProgramContext context) : context_(context) {}

void Launcher::sortSelectionList() {}

} // namespace pelkora
