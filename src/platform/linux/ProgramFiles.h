#pragma once

#include <QByteArray>

namespace pelkora {

// True for a regular file the user may execute that is a program: an ELF
// binary or a script with a "#!" line.
bool isStartableProgram(const QByteArray &path);

} // namespace pelkora
