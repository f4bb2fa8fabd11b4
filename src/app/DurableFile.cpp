#include "app/DurableFile.h"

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

bool syncPath(const QByteArray &path, int flags)
{
    const int fd = ::open(path.constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

} // namespace

bool replaceFileDurably(const QString &temporaryPath, const QString &path, QString *error)
{
    const QByteArray from = QFile::encodeName(temporaryPath);
    const QByteArray to = QFile::encodeName(path);
    if (!syncPath(from, O_RDONLY)) {
        const int saved = errno;
        ::unlink(from.constData());
        errno = saved;
        return fail(error, path);
    }
    if (::rename(from.constData(), to.constData()) != 0) {
        const int saved = errno;
        ::unlink(from.constData());
        errno = saved;
        return fail(error, path);
    }
    // The rename itself is only durable once the folder is synced.
    syncPath(QFile::encodeName(QFileInfo(path).absolutePath()), O_RDONLY | O_DIRECTORY);
    return true;
}

bool writeFileDurably(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString temporary = path + QStringLiteral(".new");
    const QByteArray name = QFile::encodeName(temporary);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return fail(error, path);
    bool written = writeAll(fd, bytes);
    int reported = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        reported = errno;
    }
    if (!written) {
        ::unlink(name.constData());
        errno = reported;
        return fail(error, path);
    }
    return replaceFileDurably(temporary, path, error);
}

} // namespace pelkora
