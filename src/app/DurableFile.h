#pragma once

#include <QByteArray>
#include <QString>

namespace pelkora {

// Replaces a file so that a crash, a kill, a power cut or a full disk leaves
// either the old file or the new one whole: a temporary file beside it is
// written and synced, renamed over it, and the folder is synced.
bool writeFileDurably(const QString &path, const QByteArray &bytes, QString *error);

// The same for a file already written at temporaryPath, in the same folder.
bool replaceFileDurably(const QString &temporaryPath, const QString &path, QString *error);

} // namespace pelkora
