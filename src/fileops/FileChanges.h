#pragma once

#include "platform/Trash.h"

#include <QByteArray>

#include <functional>

namespace pelkora {

class FileCalls;

// The file system changes the file operations make, on byte paths. Each is
// one disk step of its command: it runs off the window's thread and changes
// nothing once stillWanted turns false (the user quit while a call hung).
using StillWanted = std::function<bool()>;

// Removes the file at path: a regular file, a link (never its target) or
// another non-directory. Refuses anything that is or leads to a directory,
// and a file with the read-only attribute (no write permission bit, as the
// file list judges it), even where the caller could unlink it.
bool deleteFileIfAllowed(FileCalls &files, const QByteArray &path, const StillWanted &stillWanted);

// Sends the file at path to the Trash under the same rules as
// deleteFileIfAllowed: what that refuses is Failed and stays untouched.
TrashOutcome trashFileIfAllowed(FileCalls &files, Trash &trash, const QByteArray &path,
                                const StillWanted &stillWanted);

// What a rename or a new file came to: 0 or the errno value of the failure
// (EEXIST when the name is taken).
struct NameChange {
    int error = 0;
    bool folderMissing = false;  // the folder the typed text names is none
};

// Renames the file at path to its directory part followed by typed, exactly
// as typed, without ever replacing what is there. The file's folder and the
// folder typed are opened once and the rename is made between them, so a
// folder swapped for a link on the way cannot send the file elsewhere. A
// file system that cannot promise not to replace refuses.
NameChange renameToTyped(FileCalls &files, const QByteArray &path, const QByteArray &typed,
                         const StillWanted &stillWanted);

// Creates an empty file at path only when nothing is there yet.
NameChange createEmptyFile(FileCalls &files, const QByteArray &path, const StillWanted &stillWanted);

// Everything up to and including the path's last "/"; empty without one.
QByteArray directoryPart(const QByteArray &path);

} // namespace pelkora
