/*
 * Bytes go to a sibling file ending in .new, which is synced and renamed over the target.
 * writeFileDurably finishes through replaceFileDurably, which also serves callers that have
 * written the temporary file themselves. Errors come back as false plus a text made from errno, so
 * errno has to stay untouched until fail reads it.
 */
#include "app/DurableFile.h"

#include "platform/PosixFiles.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace pelkora {
namespace {

bool fail(QString *error, const QString &path)
{
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

// Removes the temporary file and reports the error that stopped the write.
bool failDiscarding(const QByteArray &temporary, QString *error, const QString &path)
{
    // unlink may set errno itself, which would hide the error that stopped the write.
    const int reported = errno;
    ::unlink(temporary.constData());
    errno = reported;
    return fail(error, path);
}

bool syncPath(const QByteArray &path, int flags)
{
    const int fd = ::open(path.constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

bool replaceFileDurably(const QString &temporaryPath, const QString &path, QString *error)
{
    const QByteArray from = QFile::encodeName(temporaryPath);
    const QByteArray to = QFile::encodeName(path);
    // The sync comes first: renamed before its data is on disk, the file could be left incomplete
    // by a power cut.
    if (!syncPath(from, O_RDONLY) || ::rename(from.constData(), to.constData()) != 0)
        return failDiscarding(from, error, path);
    // The rename itself is only durable once the folder is synced.
    syncPath(QFile::encodeName(QFileInfo(path).absolutePath()), O_RDONLY | O_DIRECTORY);
    return true;
}

bool writeFileDurably(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString temporary = path + QStringLiteral(".new");
    const QByteArray name = QFile::encodeName(temporary);
    // A leftover .new file is emptied and reused; a symbolic link of that name makes the open
    // fail.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return fail(error, path);
    if (!writeFully(fd, bytes.constData(), size_t(bytes.size()))) {
        ::close(fd);
        return failDiscarding(name, error, path);
    }
    if (::close(fd) != 0)
        return failDiscarding(name, error, path);
    return replaceFileDurably(temporary, path, error);
}

} // namespace pelkora
