/*
 * Prepares what the benchmarks work on: large sparse files, folders of empty files and a separate
 * settings location. The scratch folders for files are function-local statics, so they outlast a
 * single benchmark and go at normal exit. ScratchSettings instead ties its folder to its own
 * lifetime and points to it through the environment.
 */
#include "BenchFiles.h"

#include <QFile>

#include <map>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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
        // Stops at the first whole line past 1 MiB: 14769 lines of 71 bytes, 1048599 in all.
        while (head.size() < 1024 * 1024)
            head += line;
        [[maybe_unused]] const ssize_t n = ::write(fd, head.constData(), size_t(head.size()));
    }
    // Extends the file without writing: the head stays and the added range reads as zeros.
    [[maybe_unused]] const int r = ::ftruncate(fd, kGiB);
    ::close(fd);
    return path;
}

const QByteArray &emptyFilesFolder(int files)
{
    // Keyed by file count; map elements never move, so references returned earlier survive later
    // insertions.
    static std::map<int, std::pair<std::unique_ptr<QTemporaryDir>, QByteArray>> made;
    auto &entry = made[files];
    if (!entry.first) {
        entry.first = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/pelkora-bench-XXXXXX"));
        const QByteArray folder = QFile::encodeName(entry.first->path()) + "/files";
        if (::mkdir(folder.constData(), 0755) != 0)
            qFatal("cannot make %s", folder.constData());
        for (int i = 0; i < files; ++i) {
            const QByteArray name = folder + "/file-" + QByteArray::number(i) + (i % 3 ? ".txt" : ".dat");
            ::close(::open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
        }
        entry.second = folder;
    }
    return entry.second;
}

int readNamesOnly(const QByteArray &path)
{
    DIR *dir = ::opendir(path.constData());
    int count = 0;
    // The "." and ".." entries count too; a folder that cannot be opened gives 0.
    while (dir && ::readdir(dir))
        ++count;
    if (dir)
        ::closedir(dir);
    return count;
}

ScratchSettings::ScratchSettings()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path()));
}

ScratchSettings::~ScratchSettings()
{
    qunsetenv("XDG_CONFIG_HOME");
}

} // namespace pelkora::bench
