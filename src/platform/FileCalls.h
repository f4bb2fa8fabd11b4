#pragma once

#include <cstddef>

namespace pelkora {

// The system calls that replace a file, behind a seam so that a test can
// make any one of them fail. Each returns what its POSIX call returns, with
// errno set on a failure.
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
};

} // namespace pelkora
