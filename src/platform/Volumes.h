#pragma once

#include <QByteArray>

#include <vector>

namespace pelkora {

// The mounted volumes a user browses, each by its mount point.
class Volumes {
public:
    virtual ~Volumes() = default;
    // "/" first, then the others in name order, as the mount table lists
    // them: looks at no mounted file system, so no hung mount holds it up.
    virtual std::vector<QByteArray> mountPoints() const = 0;
    // Whether a mount point is a folder (a file can be mounted too). Looks at
    // the file system mounted there, and hangs while it does.
    virtual bool isFolder(const QByteArray &mountPoint) const = 0;
};

} // namespace pelkora
