/*
 * Builds a real directory tree for a test and removes it when the object goes. The makers of
 * files, links and FIFOs turn a relative path into a full one, create its parent folders, then
 * make the entry and return the full path. If that last step fails they throw.
 */
#include "support/TempTree.h"

#include <QFile>

#include <fcntl.h>
#include <ftw.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace pelkora::testing {
namespace {

void check(bool ok, const QByteArray &what)
{
    if (!ok)
        throw std::runtime_error(("cannot make " + what).toStdString());
}

void makeParents(const QByteArray &path)
{
    // For "/t/a/b" this makes /t, then /t/a, and leaves b to the caller. A folder that already
    // exists only makes mkdir fail, which is ignored.
    for (qsizetype i = 1; i < path.size(); ++i) {
        if (path[i] == '/')
            ::mkdir(path.left(i).constData(), 0755);
    }
}

int removeEntry(const char *path, const struct stat *, int, FTW *)
{
    // Removes a folder only once it is empty, hence FTW_DEPTH in the walk; a non-zero result ends
    // the walk.
    return ::remove(path);
}

} // namespace

TempTree::TempTree()
{
    check(dir_.isValid(), "a temporary directory");
    dir_.setAutoRemove(false);
}

TempTree::~TempTree()
{
    // QTemporaryDir leaves FIFOs behind; remove everything, links not followed.
    ::nftw(path().constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

QByteArray TempTree::path() const
{
    return QFile::encodeName(dir_.path());
}

QByteArray TempTree::path(const QByteArray &relative) const
{
    return path() + '/' + relative;
}

QByteArray TempTree::file(const QByteArray &relative, const QByteArray &content) const
{
    const QByteArray full = path(relative);
    makeParents(full);
    const int fd = ::open(full.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(fd >= 0, full);
    const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    ::close(fd);
    // Checked after the close, so that a throw leaks no descriptor; a short write counts as a
    // failure.
    check(written, full);
    return full;
}

QByteArray TempTree::folder(const QByteArray &relative) const
{
    const QByteArray full = path(relative);
    // The added slash makes the last name a parent too, so it is created.
    makeParents(full + '/');
    return full;
}

QByteArray TempTree::link(const QByteArray &relative, const QByteArray &target) const
{
    const QByteArray full = path(relative);
    makeParents(full);
    check(::symlink(target.constData(), full.constData()) == 0, full);
    return full;
}

QByteArray TempTree::fifo(const QByteArray &relative) const
{
    const QByteArray full = path(relative);
    makeParents(full);
    check(::mkfifo(full.constData(), 0644) == 0, full);
    return full;
}

void TempTree::chmod(const QByteArray &relative, unsigned mode) const
{
    check(::chmod(path(relative).constData(), mode_t(mode)) == 0, relative);
}

} // namespace pelkora::testing
