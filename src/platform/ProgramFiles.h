#pragma once

#include <QByteArray>

namespace pelkora {

// True for a regular file the user may execute that is a program: an ELF
// binary or a script with a "#!" line.
bool isStartableProgram(const QByteArray &path);

// True when the first bytes of a file mark it as a program.
bool looksLikeProgram(const QByteArray &head);

} // namespace pelkora
