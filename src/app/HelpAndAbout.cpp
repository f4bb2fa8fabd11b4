#include "app/HelpAndAbout.h"

namespace pelkora {

HelpAndAbout::HelpAndAbout(ProgramContext context) : context_(context) {}

} // namespace pelkora
