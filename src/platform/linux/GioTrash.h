#pragma once

#include "platform/Trash.h"

namespace pelkora {

// The freedesktop Trash through GIO: the home Trash for files on the home
// folder's volume, else the Trash at the top of the file's volume.
class GioTrash final : public Trash {
public:
    TrashOutcome moveToTrash(const QByteArray &path) override;
};

} // namespace pelkora
