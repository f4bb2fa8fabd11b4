#pragma once

#include <QByteArray>

#include <optional>

namespace pelkora {

// What a file is, as far as listing tells them apart.
enum class FileType { Regular, Directory, Other };

// The status of a file, links followed.
struct FileStatus {
    FileType type = FileType::Other;
    unsigned permissions = 0;  // the permission bits of the mode
};

// The status of the file at a path; nothing when it cannot be read (a
// missing file, a dangling link, a folder that may not be searched).
std::optional<FileStatus> fileStatus(const QByteArray &path);
// The same for a name inside an open directory.
std::optional<FileStatus> fileStatusAt(int directoryFd, const char *name);

} // namespace pelkora
