#include "platform/linux/FileStatus.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace pelkora {

std::optional<FileStatus> fileStatus(const QByteArray &path)
{
    return fileStatusAt(AT_FDCWD, path.constData());
}

std::optional<FileStatus> fileStatusAt(int directoryFd, const char *name)
{
    struct stat status {};
    if (::fstatat(directoryFd, name, &status, 0) != 0)
        return std::nullopt;
    FileStatus result;
    if (S_ISREG(status.st_mode))
        result.type = FileType::Regular;
    else if (S_ISDIR(status.st_mode))
        result.type = FileType::Directory;
    result.permissions = status.st_mode & 07777u;
    return result;
}

} // namespace pelkora
