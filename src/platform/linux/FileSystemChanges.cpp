/*
 * Wraps single file system calls on byte paths, keeps no state between them, and turns each
 * failure into a plain value for the caller.
 */
#include "platform/linux/FileSystemChanges.h"

#include <cerrno>
#include <cstdio>  // renameat2
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelkora {
OwnStatus ownStatus(const QByteArray &path)
{
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0)
        return {};
    return {true, S_ISDIR(status.st_mode)};
}

bool removeName(const QByteArray &path)
{
    return ::unlink(path.constData()) == 0;
}

int renameNoReplace(const QByteArray &from, const QByteArray &to)
{
    // The kernel checks and renames in one step, so a file that appears at the last moment is not
    // overwritten.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0)
        return errno;
    return 0;
}

int createExclusive(const QByteArray &path)
{
    // The umask narrows 0666, for example to 0644 under 022.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

QByteArray resolvedPath(const QByteArray &path)
{
    // Given a null buffer, realpath allocates the result, which is copied and freed here.
    char *resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return {};
    QByteArray canonical(resolved);
    std::free(resolved);
    return canonical;
}

} // namespace pelkora
