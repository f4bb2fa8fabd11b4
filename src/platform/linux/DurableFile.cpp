#include "platform/linux/DurableFile.h"

#include "platform/FileCalls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelkora {
namespace {

const QString kTemporaryEnd = QStringLiteral(".new");
constexpr int kRandomLetters = 6;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

FileReplacement unchanged(const QString &path)
{
    return {FileReplacement::Unchanged,
            QCoreApplication::translate("DurableFile", "%1 could not be written: %2").arg(path, systemError())};
}

// "Pelkora.ini.k3Xz9q.new": the file's name, six random letters, ".new".
QString temporaryName(const QString &path)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = path + QLatin1Char('.');
    for (int i = 0; i < kRandomLetters; ++i)
        name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return name + kTemporaryEnd;
}

bool isTemporaryOf(const QString &entry, const QString &fileName)
{
    return entry.size() == fileName.size() + 1 + kRandomLetters + kTemporaryEnd.size()
           && entry.startsWith(fileName + QLatin1Char('.')) && entry.endsWith(kTemporaryEnd);
}

// A save holds a lock on its temporary file until the rename; one that
// nobody holds was left by a save that was killed.
void removeLeftTemporaries(const QString &path)
{
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    for (const QString &entry : folder.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        if (!isTemporaryOf(entry, info.fileName()))
            continue;
        const QByteArray name = QFile::encodeName(folder.filePath(entry));
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(name.constData());
        ::close(fd);
    }
}

// Locks a fresh temporary file. Another save's clean-up may have taken it for
// a killed save's file in the moment before the lock: it then holds the lock
// or has already removed the file, and this save must take another name.
bool claimTemporary(int fd)
{
    // Where the folder allows no locks, a killed save's file merely stays.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    struct stat status {};
    return ::fstat(fd, &status) == 0 && status.st_nlink > 0;
}

} // namespace

FileReplacement replaceFile(FileCalls &calls, const QString &path, const QByteArray &bytes)
{
    removeLeftTemporaries(path);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(temporaryName(path));
        fd = calls.createNew(temporary.constData());
        if (fd < 0 && errno != EEXIST)
            break;
        if (fd >= 0 && !claimTemporary(fd)) {
            calls.close(fd);
            fd = -1;
        }
    }
    if (fd < 0)
        return unchanged(path);
    const QByteArray target = QFile::encodeName(path);
    if (!calls.writeAll(fd, bytes.constData(), size_t(bytes.size())) || calls.fsync(fd) != 0 || calls.rename(temporary.constData(), target.constData()) != 0) {
        const FileReplacement failed = unchanged(path);
        ::unlink(temporary.constData());
        calls.close(fd);
        return failed;
    }
    // The bytes are synced: closing, which also drops the lock, can no longer lose them.
    calls.close(fd);
    const QString folder = QFileInfo(path).absolutePath();
    // The rename itself is only durable once the folder is synced.
    if (calls.syncFolder(QFile::encodeName(folder).constData()) != 0)
        return {FileReplacement::ReplacedNotDurable,
                QCoreApplication::translate("DurableFile", "%1 could not be synced: %2").arg(folder, systemError())};
    return {FileReplacement::Replaced, {}};
}

} // namespace pelkora
