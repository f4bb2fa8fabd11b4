#include "fileops/FileChanges.h"

#include "platform/linux/FileStatus.h"
#include "platform/linux/FileSystemChanges.h"
#include "state/FileAttributes.h"
#include "state/Paths.h"

#include <cerrno>

namespace pelkora {
namespace {

bool mayRemove(const QByteArray &path)
{
    if (path.isEmpty())
        return false;
    const OwnStatus own = ownStatus(path);
    if (!own.found || own.directory)
        return false;
    // A link is judged by its target, as the file list shows it; a link the
    // user browsed into as a directory is no file to delete.
    const std::optional<FileStatus> target = fileStatus(path);
    return !(target && (target->type == FileType::Directory || isReadOnlyMode(target->permissions)));
}

} // namespace

bool deleteFileIfAllowed(const QByteArray &path)
{
    return mayRemove(path) && removeName(path);
}

TrashOutcome trashFileIfAllowed(const QByteArray &path, Trash &trash)
{
    return mayRemove(path) ? trash.moveToTrash(path) : TrashOutcome::Failed;
}

int renameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (from.isEmpty() || to.isEmpty())
        return ENOENT;
    // No fallback to a plain rename where the flag is refused (EINVAL):
    // that could replace a file.
    return renameNoReplace(from, to);
}

int createEmptyFile(const QByteArray &path)
{
    if (path.isEmpty())
        return ENOENT;
    return createExclusive(path);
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
    const QByteArray base = resolvedPath(joinPath(directory, ""));
    const QByteArray folder = resolvedPath(joinPath(joinPath(directory, relativeFolder), ""));
    if (base.isEmpty() || folder.isEmpty())
        return FolderPlace::Missing;
    if (folder == base || folder.startsWith(joinPath(base, "")))
        return FolderPlace::Inside;
    return FolderPlace::Outside;
}

} // namespace pelkora
