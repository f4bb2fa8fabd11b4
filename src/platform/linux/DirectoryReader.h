#pragma once

#include "platform/linux/FileStatus.h"

#include <QByteArray>

#include <functional>
#include <optional>

namespace pelkora {

// One entry of a directory while it is read. Its type comes from the
// directory itself when the file system records it; otherwise, and for the
// permissions, the entry's status is read once, at the first call that
// needs it, so a listing pays only for the status calls it uses.
class DirectoryEntry {
public:
    DirectoryEntry(int directoryFd, const char *name, std::optional<FileType> recordedType)
        : directoryFd_(directoryFd), name_(name), recordedType_(recordedType)
    {
    }
    DirectoryEntry(const DirectoryEntry &) = delete;
    DirectoryEntry &operator=(const DirectoryEntry &) = delete;

    // The name without its directory; valid during the visit only.
    const char *name() const { return name_; }
    // The type of the entry's target; nothing for a dangling link or an
    // entry that went while the directory was read.
    std::optional<FileType> type();
    std::optional<FileStatus> status();

private:
    int directoryFd_;
    const char *name_;
    std::optional<FileType> recordedType_;
    bool statusRead_ = false;
    std::optional<FileStatus> status_;
};

// Visits every entry of the directory at path but "." and "..", in the order
// the file system gives them. A path that cannot be opened as a directory
// (links followed) has no entries.
void readDirectory(const QByteArray &path, const std::function<void(DirectoryEntry &)> &visit);

} // namespace pelkora
