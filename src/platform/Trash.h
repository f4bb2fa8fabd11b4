#pragma once

#include <QByteArray>

namespace pelkora {

// What became of a file sent to the Trash.
enum class TrashOutcome {
    Trashed,  // it is in the Trash, where the file manager can restore it
    NoTrash,  // its volume has no Trash: the file is where it was
    Failed,   // anything else kept it from going: the file is where it was
};

// The desktop's Trash: the one of the file's own volume.
class Trash {
public:
    virtual ~Trash() = default;
    virtual TrashOutcome moveToTrash(const QByteArray &path) = 0;
};

} // namespace pelkora
