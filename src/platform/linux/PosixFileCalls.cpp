#include "platform/linux/PosixFileCalls.h"

#include "platform/linux/PosixFiles.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace pelkora {

int PosixFileCalls::createNew(const char *path)
{
    return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
}

bool PosixFileCalls::writeAll(int fd, const char *data, size_t size)
{
    return writeFully(fd, data, size);
}

int PosixFileCalls::fsync(int fd)
{
    return ::fsync(fd);
}

int PosixFileCalls::close(int fd)
{
    return ::close(fd);
}

int PosixFileCalls::rename(const char *from, const char *to)
{
    return std::rename(from, to);
}

int PosixFileCalls::syncFolder(const char *path)
{
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const int synced = ::fsync(fd);
    const int reported = errno;
    ::close(fd);
    errno = reported;
    return synced;
}

} // namespace pelkora
