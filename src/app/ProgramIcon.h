#pragma once

#include <QIcon>

namespace pelkora {

// The program's rocket, in every size the desktop asks for.
QIcon programIcon();

} // namespace pelkora
