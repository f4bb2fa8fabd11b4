#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace pelkora {

class Volumes;

// Tells which mount points are folders, each looked at on its own, so that
// a hung mount holds up only its own check.
class VolumeChecks {
public:
    // How long a check is waited for, from when it begins.
    static constexpr std::chrono::milliseconds kDeadline{500};

    VolumeChecks();

    // The points that are folders, in their order: "/" as it is, each other
    // one checked on a reading thread of its own file system. A point whose
    // check has not ended within kDeadline of its start is kept; a check
    // still running from an earlier call is waited for, never begun again.
    // Runs on a reading thread; returns early, with nothing, once not
    // stillWanted. volumes must outlive every check.
    std::vector<QByteArray> folders(const Volumes &volumes, const std::vector<QByteArray> &points,
                                    const std::function<bool()> &stillWanted) const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace pelkora
