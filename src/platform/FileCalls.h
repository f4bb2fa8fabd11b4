#pragma once

#include "platform/FileType.h"

#include <cstddef>
#include <optional>

namespace pelkora {

// The system calls that replace, delete, rename and create files, behind a
// seam so that a test can make any one of them fail or hang. Each returns
// what its POSIX call returns, with errno set on a failure.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    // Creates a file that must not exist yet, for writing only.
    virtual int createNew(const char *path) = 0;
    // Writes every byte; false with errno set when it cannot.
    virtual bool writeAll(int fd, const char *data, size_t size) = 0;
    virtual int fsync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const char *from, const char *to) = 0;
    // Makes the folder's entries (a rename into it) durable.
    virtual int syncFolder(const char *path) = 0;

    // The status of the file at path, a link followed (stat) or the link
    // itself (lstat); nothing when it cannot be read.
    virtual std::optional<FileStatus> status(const char *path, bool followLink) = 0;
    virtual int unlink(const char *path) = 0;
    // Opens the folder at path (links followed), or at a path relative to an
    // open folder, for the renames between open folders; a descriptor to
    // close, or -1.
    virtual int openFolder(const char *path) = 0;
    virtual int openFolderAt(int folder, const char *relative) = 0;
    // Renames between open folders only where nothing has the new name
    // (renameat2 with RENAME_NOREPLACE).
    virtual int renameNoReplace(int fromFolder, const char *fromName, int toFolder, const char *toName) = 0;
    // Creates an empty file where nothing is yet, not even a dangling link,
    // and closes it: 0, or -1.
    virtual int createEmpty(const char *path) = 0;
};

} // namespace pelkora
