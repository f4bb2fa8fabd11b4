#pragma once

namespace pelkora {

// What a file is, as far as listing tells them apart.
enum class FileType { Regular, Directory, Other };

// The status of a file, links followed.
struct FileStatus {
    FileType type = FileType::Other;
    unsigned permissions = 0;  // the permission bits of the mode
};

} // namespace pelkora
