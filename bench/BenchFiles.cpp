#include "BenchFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace pelkora::bench {

QByteArray gibFile(const char *name, bool lines)
{
    constexpr qint64 kGiB = 1024LL * 1024 * 1024;
    static QTemporaryDir scratch;
    const QByteArray path = QFile::encodeName(scratch.path()) + '/' + name;
    const int fd = ::open(path.constData(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        qFatal("cannot make %s", path.constData());
    if (lines) {
        const QByteArray line = QByteArray(70, 'x') + "\n";
        QByteArray head;
        while (head.size() < 1024 * 1024)
            head += line;
        [[maybe_unused]] const ssize_t n = ::write(fd, head.constData(), size_t(head.size()));
    }
    [[maybe_unused]] const int r = ::ftruncate(fd, kGiB);
    ::close(fd);
    return path;
}

} // namespace pelkora::bench
