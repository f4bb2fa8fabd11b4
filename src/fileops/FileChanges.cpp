#include "fileops/FileChanges.h"

#include "platform/FileCalls.h"
#include "state/FileAttributes.h"

#include <cerrno>

namespace pelkora {
namespace {

// An open folder, closed when it goes.
class OpenFolder {
public:
    OpenFolder(FileCalls &files, int fd) : files_(files), fd_(fd), error_(fd < 0 ? errno : 0) {}
    ~OpenFolder()
    {
        if (fd_ >= 0)
            files_.close(fd_);
    }
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;

    int fd() const { return fd_; }
    int error() const { return error_; }

private:
    FileCalls &files_;
    int fd_;
    int error_;
};

NameChange failure(int error)
{
    return {error, false};
}

bool mayRemove(FileCalls &files, const QByteArray &path)
{
    if (path.isEmpty())
        return false;
    const std::optional<FileStatus> own = files.status(path.constData(), false);
    if (!own || own->type == FileType::Directory)
        return false;
    // A link is judged by its target, as the file list shows it; a link the
    // user browsed into as a directory is no file to delete.
    const std::optional<FileStatus> target = files.status(path.constData(), true);
    return !(target && (target->type == FileType::Directory || isReadOnlyMode(target->permissions)));
}

} // namespace

bool deleteFileIfAllowed(FileCalls &files, const QByteArray &path, const StillWanted &stillWanted)
{
    return mayRemove(files, path) && stillWanted() && files.unlink(path.constData()) == 0;
}

TrashOutcome trashFileIfAllowed(FileCalls &files, Trash &trash, const QByteArray &path,
                                const StillWanted &stillWanted)
{
    return mayRemove(files, path) && stillWanted() ? trash.moveToTrash(path) : TrashOutcome::Failed;
}

NameChange renameToTyped(FileCalls &files, const QByteArray &path, const QByteArray &typed,
                         const StillWanted &stillWanted)
{
    const QByteArray folder = directoryPart(path);
    if (folder.isEmpty() || typed.isEmpty())
        return failure(ENOENT);
    const OpenFolder from(files, files.openFolder(folder.constData()));
    if (from.fd() < 0)
        return failure(from.error());
    // Joined below the file's folder as typed: a leading "/" names a place
    // there, as the join's doubled "/" does.
    QByteArray typedFolder = directoryPart(typed);
    while (typedFolder.startsWith('/'))
        typedFolder.remove(0, 1);
    const OpenFolder to(files, typedFolder.isEmpty() ? -1 : files.openFolderAt(from.fd(), typedFolder.constData()));
    if (!typedFolder.isEmpty() && to.fd() < 0)
        return {to.error(), to.error() == ENOENT || to.error() == ENOTDIR};
    const int toFd = typedFolder.isEmpty() ? from.fd() : to.fd();
    const QByteArray fromName = path.mid(folder.size());
    const QByteArray toName = typed.mid(typed.lastIndexOf('/') + 1);
    if (!stillWanted())
        return failure(ECANCELED);
    // No fallback to a plain rename where the flag is refused (EINVAL): that
    // could replace a file.
    if (files.renameNoReplace(from.fd(), fromName.constData(), toFd, toName.constData()) != 0)
        return failure(errno);
    return {};
}

NameChange createEmptyFile(FileCalls &files, const QByteArray &path, const StillWanted &stillWanted)
{
    if (path.isEmpty())
        return failure(ENOENT);
    if (!stillWanted())
        return failure(ECANCELED);
    return files.createEmpty(path.constData()) == 0 ? NameChange{} : failure(errno);
}

QByteArray directoryPart(const QByteArray &path)
{
    return path.left(path.lastIndexOf('/') + 1);
}

} // namespace pelkora
