#pragma once

#include <QByteArray>

#include <vector>

namespace pelkora {

// The mounted volumes a user browses, each by its mount point.
class Volumes {
public:
    virtual ~Volumes() = default;
    // "/" first, then the others in name order.
    virtual std::vector<QByteArray> mountPoints() const = 0;
};

} // namespace pelkora
