#pragma once

#include "platform/Trash.h"

#include <QByteArray>

namespace pelkora {

// The file system changes the file operations make, on byte paths.

// Removes the file at path: a regular file, a link (never its target) or
// another non-directory. Refuses anything that is or leads to a directory,
// and a file with the read-only attribute (no write permission bit, as the
// file list judges it), even where the caller could unlink it.
bool deleteFileIfAllowed(const QByteArray &path);

// Sends the file at path to the Trash under the same rules as
// deleteFileIfAllowed: what that refuses is Failed and stays untouched.
TrashOutcome trashFileIfAllowed(const QByteArray &path, Trash &trash);

// Renames from to to without ever replacing what to names. Gives 0 or the
// errno value of the failure (EEXIST when to is taken); a file system that
// cannot promise not to replace fails too.
int renameWithoutReplacing(const QByteArray &from, const QByteArray &to);

// Creates an empty file at path only when nothing is there yet. Gives 0 or
// the errno value of the failure (EEXIST when the name is taken).
int createEmptyFile(const QByteArray &path);

// Everything up to and including the path's last "/"; empty without one.
QByteArray directoryPart(const QByteArray &path);

// Where a folder given relative to directory really is, after links and
// "..": the directory itself or a folder below it, elsewhere, or nowhere (no
// such folder, not a folder, or out of reach).
enum class FolderPlace { Inside, Outside, Missing };
FolderPlace folderPlace(const QByteArray &directory, const QByteArray &relativeFolder);

} // namespace pelkora
