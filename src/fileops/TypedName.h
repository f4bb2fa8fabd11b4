#pragma once

#include <QByteArray>
#include <QString>

namespace pelkora {

// A file name typed into the Rename or New File dialog, as the bytes the
// file system sees.
QByteArray typedNameBytes(const QString &typed);

// Why a typed text, joined as typed, cannot name a file: its last part is
// empty, "." or "..", or it holds a null byte (which would cut the path
// short); empty when it can. Folders on the way are for the disk to judge.
QString typedNameProblem(const QByteArray &typed);

// Why a typed text names no place: the folder it names, as typed, is none.
QString missingFolderProblem(const QByteArray &typed);

} // namespace pelkora
