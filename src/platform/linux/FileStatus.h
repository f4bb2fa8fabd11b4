#pragma once

#include "platform/FileType.h"

#include <QByteArray>

#include <optional>

namespace pelkora {

// The status of the file at a path; nothing when it cannot be read (a
// missing file, a dangling link, a folder that may not be searched).
std::optional<FileStatus> fileStatus(const QByteArray &path);
// The path's own status: a link is the link itself (lstat), of type Other.
std::optional<FileStatus> ownFileStatus(const char *path);
// The same for a name inside an open directory.
std::optional<FileStatus> fileStatusAt(int directoryFd, const char *name);

} // namespace pelkora
