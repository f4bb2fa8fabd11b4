#include "fileops/FileChanges.h"

#include "state/FileAttributes.h"
#include "state/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelkora {
namespace {

// The path with every link, "." and ".." resolved; empty when it cannot be.
QByteArray canonicalPath(const QByteArray &path)
{
    char *resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return {};
    QByteArray canonical(resolved);
    std::free(resolved);
    return canonical;
}

} // namespace

bool deleteFileIfAllowed(const QByteArray &path)
{
    struct stat own {};
    if (path.isEmpty() || ::lstat(path.constData(), &own) != 0 || S_ISDIR(own.st_mode))
        return false;
    // A link is judged by its target, as the file list shows it; a link the
    // user browsed into as a directory is no file to delete.
    struct stat target {};
    if (::stat(path.constData(), &target) == 0 && (S_ISDIR(target.st_mode) || isReadOnlyMode(target.st_mode)))
        return false;
    return ::unlink(path.constData()) == 0;
}

int renameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (from.isEmpty() || to.isEmpty())
        return ENOENT;
    // No fallback to a plain rename where the flag is refused (EINVAL):
    // that could replace a file.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0)
        return errno;
    return 0;
}

int createEmptyFile(const QByteArray &path)
{
    if (path.isEmpty())
        return ENOENT;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

QByteArray directoryPart(const QByteArray &path)
{
    return path.left(path.lastIndexOf('/') + 1);
}

FolderPlace folderPlace(const QByteArray &directory, const QByteArray &relativeFolder)
{
    if (directory.isEmpty())
        return FolderPlace::Missing;
    // A trailing "/" makes the resolution fail for anything but a folder.
    const QByteArray base = canonicalPath(joinPath(directory, ""));
    const QByteArray folder = canonicalPath(joinPath(joinPath(directory, relativeFolder), ""));
    if (base.isEmpty() || folder.isEmpty())
        return FolderPlace::Missing;
    if (folder == base || folder.startsWith(joinPath(base, "")))
        return FolderPlace::Inside;
    return FolderPlace::Outside;
}

} // namespace pelkora
