#pragma once

#include "platform/Volumes.h"

namespace pelkora {

// The browsable volumes of /proc/self/mountinfo.
class ProcVolumes final : public Volumes {
public:
    std::vector<QByteArray> mountPoints() const override;
    bool isFolder(const QByteArray &mountPoint) const override;
};

} // namespace pelkora
