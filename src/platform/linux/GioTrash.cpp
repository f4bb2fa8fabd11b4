// GIO's headers clash with Qt's keywords: they come first and alone.
#include <gio/gio.h>
#include "platform/linux/GioOwned.h"

#include "platform/linux/GioTrash.h"

namespace pelkora {

TrashOutcome GioTrash::moveToTrash(const QByteArray &path)
{
    // A path of bytes: GIO takes file names as the system gives them.
    const GObjectOwner<GFile> file(g_file_new_for_path(path.constData()));
    GError *error = nullptr;
    if (g_file_trash(file.get(), nullptr, &error))
        return TrashOutcome::Trashed;
    // GIO says "not supported" when the volume has no Trash and none can be made.
    const bool noTrash = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED);
    g_error_free(error);
    return noTrash ? TrashOutcome::NoTrash : TrashOutcome::Failed;
}

} // namespace pelkora
