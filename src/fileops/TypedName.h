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

} // namespace pelkora
