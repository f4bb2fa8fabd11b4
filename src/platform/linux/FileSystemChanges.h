#pragma once

#include <QByteArray>

namespace pelkora {

// The system calls behind deleting, renaming and creating files, on byte
// paths. They only report what the call did; which change is allowed is for
// the caller to judge.

// The path's own status: a link is the link itself (lstat). fileStatus
// (platform/linux/FileStatus.h) gives what it leads to.
struct OwnStatus {
    bool found = false;  // the status could be read
    bool directory = false;
};
OwnStatus ownStatus(const QByteArray &path);

// Removes the name (unlink); false when it cannot.
bool removeName(const QByteArray &path);

// Renames only when nothing is at to (renameat2 with RENAME_NOREPLACE).
// Gives 0 or the errno value of the failure.
int renameNoReplace(const QByteArray &from, const QByteArray &to);

// Creates an empty file where nothing is yet, not even a dangling link
// (O_EXCL). Gives 0 or the errno value of the failure.
int createExclusive(const QByteArray &path);

// The path with every link, "." and ".." resolved (realpath); empty when it
// cannot be.
QByteArray resolvedPath(const QByteArray &path);

} // namespace pelkora
