#pragma once

#include <QByteArray>
#include <QString>

namespace pelkora {

// A file name typed into the Rename or New File dialog, as the bytes the
// file system sees.
QByteArray typedNameBytes(const QString &typed);

// Why a typed name cannot name a file in the directory it is meant for
// (empty, "." or "..", or holding "/" or a null byte, which would name
// another place); empty when it can.
QString typedNameProblem(const QByteArray &name);

// Why a new name typed for a file in directory cannot name a place there or
// in a folder below it: a bad last part (as typedNameProblem), a path that
// starts at "/" or leads out with ".." or through a link, or a folder part
// that names no folder; empty when it can.
QString typedRenameProblem(const QByteArray &directory, const QByteArray &typed);

} // namespace pelkora
