/*
 * Turns fstatat results into a file type and permission bits. The three entry points share one
 * helper and differ in the directory a relative name starts from and in whether a final link is
 * followed; a failed call gives nothing.
 */
#include "platform/linux/FileStatus.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace pelkora {

std::optional<FileStatus> fileStatus(const QByteArray &path)
{
    return fileStatusAt(AT_FDCWD, path.constData());
}

namespace {

std::optional<FileStatus> statusAt(int directoryFd, const char *name, int flags)
{
    struct stat status {};
    if (::fstatat(directoryFd, name, &status, flags) != 0)
        return std::nullopt;
    FileStatus result;
    // Any other kind keeps the default type of FileStatus.
    if (S_ISREG(status.st_mode))
        result.type = FileType::Regular;
    else if (S_ISDIR(status.st_mode))
        result.type = FileType::Directory;
    result.permissions = status.st_mode & 07777u;
    return result;
}

} // namespace

std::optional<FileStatus> fileStatusAt(int directoryFd, const char *name)
{
    return statusAt(directoryFd, name, 0);
}

std::optional<FileStatus> ownFileStatus(const char *path)
{
    return statusAt(AT_FDCWD, path, AT_SYMLINK_NOFOLLOW);
}

} // namespace pelkora
