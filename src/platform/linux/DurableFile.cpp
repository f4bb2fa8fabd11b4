#include "platform/linux/DurableFile.h"

#include "platform/FileCalls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelkora {
namespace {

const QString kTemporaryEnd = QStringLiteral(".new");
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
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
    QString name = path + QLatin1Char('.');
    for (int i = 0; i < kRandomLetters; ++i)
        name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return name + kTemporaryEnd;
}

// Only a name that temporaryName() makes: a user's own "Pelkora.ini.mine.new"
// or "Pelkora.ini.my-own.new" beside the file is none.
bool isTemporaryOf(const QString &entry, const QString &fileName)
{
    if (entry.size() != fileName.size() + 1 + kRandomLetters + kTemporaryEnd.size()
        || !entry.startsWith(fileName + QLatin1Char('.')) || !entry.endsWith(kTemporaryEnd))
        return false;
    const QStringView letters = QStringView(entry).mid(fileName.size() + 1, kRandomLetters);
    return std::all_of(letters.begin(), letters.end(), [](QChar c) { return QLatin1StringView(kLetters).contains(c); });
}

// The file that a save of path replaces: path itself, or the file its links
// lead to, so that a linked file stays linked.
QString replacedFile(const QString &path)
{
    QString file = path;
    // No more links than the system itself follows.
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(file);
        if (!info.isSymLink())
            break;
        file = info.symLinkTarget();
    }
    return file;
}

// The permission bits of the file that is replaced; none when there is none.
std::optional<mode_t> modeOf(const QByteArray &file)
{
    struct stat status {};
    if (::stat(file.constData(), &status) != 0)
        return std::nullopt;
    return status.st_mode & 07777;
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

void removeLeftTemporaries(const QString &path)
{
    const QFileInfo info(replacedFile(path));
    const QDir folder = info.absoluteDir();
    for (const QString &entry : folder.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        if (!isTemporaryOf(entry, info.fileName()))
            continue;
        const QByteArray name = QFile::encodeName(folder.filePath(entry));
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A save holds a lock on its temporary file until the rename; one
        // that nobody holds was left by a save that was killed.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(name.constData());
        ::close(fd);
    }
}

FileReplacement replaceFile(FileCalls &calls, const QString &path, const QByteArray &bytes)
{
    // The new file is made beside the one it replaces, with its mode.
    const QString file = replacedFile(path);
    const QByteArray target = QFile::encodeName(file);
    const std::optional<mode_t> mode = modeOf(target);
    removeLeftTemporaries(file);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(temporaryName(file));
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
    if ((mode && ::fchmod(fd, *mode) != 0) || !calls.writeAll(fd, bytes.constData(), size_t(bytes.size()))
        || calls.fsync(fd) != 0 || calls.rename(temporary.constData(), target.constData()) != 0) {
        const FileReplacement failed = unchanged(path);
        ::unlink(temporary.constData());
        calls.close(fd);
        return failed;
    }
    // The bytes are synced: closing, which also drops the lock, can no longer lose them.
    calls.close(fd);
    const QString folder = QFileInfo(file).absolutePath();
    // The rename itself is only durable once the folder is synced.
    if (calls.syncFolder(QFile::encodeName(folder).constData()) != 0)
        return {FileReplacement::ReplacedNotDurable,
                QCoreApplication::translate("DurableFile", "%1 could not be synced: %2").arg(folder, systemError())};
    return {FileReplacement::Replaced, {}};
}

} // namespace pelkora
