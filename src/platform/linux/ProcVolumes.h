#pragma once

#include "platform/Volumes.h"

namespace pelkora {

// The volumes of /proc/self/mountinfo that are real, browsable folders.
class ProcVolumes final : public Volumes {
public:
    std::vector<QByteArray> mountPoints() const override;
};

} // namespace pelkora
