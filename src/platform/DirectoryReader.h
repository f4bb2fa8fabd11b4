#pragma once

#include "platform/FileType.h"

#include <QByteArray>

#include <functional>
#include <optional>

namespace pelkora {

// One entry of a directory while it is read. Its status is read at most
// once, at the first call that needs it, so a listing pays only for the
// status calls it uses.
class DirectoryEntry {
public:
    // The name without its directory; valid during the visit only.
    virtual const char *name() const = 0;
    // The type of the entry's target; nothing for a dangling link or an
    // entry that went while the directory was read.
    virtual std::optional<FileType> type() = 0;
    virtual std::optional<FileStatus> status() = 0;

protected:
    ~DirectoryEntry() = default;
};

// Reads the directories the lists show. The lists call it from threads of
// their own, so that a file system that hangs cannot hang the window: an
// implementation is safe to use from any thread at once.
class DirectoryReader {
public:
    virtual ~DirectoryReader() = default;
    // What sees each entry; false stops the read.
    using Visit = std::function<bool(DirectoryEntry &)>;

    // Visits every entry of the directory at path but "." and "..", in the
    // order the file system gives them, until the visit asks to stop. A
    // path that cannot be opened as a directory (links followed) has no
    // entries.
    virtual void read(const QByteArray &path, const Visit &visit) const = 0;
    // Whether the path names a directory, links followed.
    virtual bool isDirectory(const QByteArray &path) const = 0;
};

} // namespace pelkora
