/*
 * Carries out single file operations as direct system calls. Integer results keep the calls' own
 * form: a descriptor or 0 on success, -1 with errno set on failure. Descriptors handed out belong
 * to the caller, while syncFolder and createEmpty close the ones they open.
 */
#include "platform/linux/PosixFileCalls.h"

#include "platform/linux/FileStatus.h"
#include "platform/linux/PosixFiles.h"

#include <cerrno>
#include <cstdio>  // rename, renameat2
#include <fcntl.h>
#include <unistd.h>

namespace pelkora {

int PosixFileCalls::createNew(const char *path)
{
    // O_EXCL makes an existing name fail with EEXIST, a symbolic link included, so a file already
    // there is neither truncated nor written to.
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
    // close may overwrite errno, so the value left by fsync is carried across it for the caller.
    const int reported = errno;
    ::close(fd);
    errno = reported;
    return synced;
}

std::optional<FileStatus> PosixFileCalls::status(const char *path, bool followLink)
{
    return followLink ? fileStatusAt(AT_FDCWD, path) : ownFileStatus(path);
}

int PosixFileCalls::unlink(const char *path)
{
    return ::unlink(path);
}

int PosixFileCalls::openFolder(const char *path)
{
    return openFolderAt(AT_FDCWD, path);
}

int PosixFileCalls::openFolderAt(int folder, const char *relative)
{
    // O_PATH gives a handle that only locates the folder: it serves as a base for openat and
    // renameat2, but cannot be read or synced.
    return ::openat(folder, relative, O_PATH | O_DIRECTORY | O_CLOEXEC);
}

int PosixFileCalls::renameNoReplace(int fromFolder, const char *fromName, int toFolder, const char *toName)
{
    // The kernel checks and renames in one step, so a target that appears at the last moment gives
    // EEXIST instead of being replaced.
    return ::renameat2(fromFolder, fromName, toFolder, toName, RENAME_NOREPLACE);
}

int PosixFileCalls::createEmpty(const char *path)
{
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    ::close(fd);
    return 0;
}

} // namespace pelkora
