// GIO's headers clash with Qt's keywords: they come first and alone.
#include "platform/linux/GioOwned.h"

#include "platform/linux/GioTrash.h"

namespace pelkora {

TrashOutcome GioTrash::moveToTrash(const QByteArray &path)
{
    const GioCalls *calls = gio();
    if (!calls)
        return TrashOutcome::Failed;
    // A path of bytes: GIO takes file names as the system gives them.
    const GObjectOwner<GFile> file(calls->fileNewForPath(path.constData()));
    GError *error = nullptr;
    if (calls->fileTrash(file.get(), nullptr, &error))
        return TrashOutcome::Trashed;
    // GIO says "not supported" when the volume has no Trash and none can be made.
    const bool noTrash = g_error_matches(error, calls->ioErrorQuark(), G_IO_ERROR_NOT_SUPPORTED);
    g_error_free(error);
    return noTrash ? TrashOutcome::NoTrash : TrashOutcome::Failed;
}

} // namespace pelkora
