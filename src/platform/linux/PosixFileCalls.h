/*
 * Declares file operations as overrides that keep no state of their own, so every descriptor lives
 * in the caller's hands between calls.
 */
#pragma once

#include "platform/FileCalls.h"

namespace pelkora {

class PosixFileCalls final : public FileCalls {
public:
    int createNew(const char *path) override;
    bool writeAll(int fd, const char *data, size_t size) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const char *from, const char *to) override;
    // Flushes the folder's entries, which is what makes an earlier rename or creation inside it
    // durable.
    int syncFolder(const char *path) override;

    std::optional<FileStatus> status(const char *path, bool followLink) override;
    int unlink(const char *path) override;
    int openFolder(const char *path) override;
    // A relative path is resolved against folder, an absolute one ignores it; the caller closes
    // the result.
    int openFolderAt(int folder, const char *relative) override;
    int renameNoReplace(int fromFolder, const char *fromName, int toFolder, const char *toName) override;
    int createEmpty(const char *path) override;
};

} // namespace pelkora
