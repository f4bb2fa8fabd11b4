/*
 * Finds which mount points are folders by running a check for each on a reading thread and
 * gathering the answers under one mutex. folders() joins or starts the checks, then waits on the
 * condition variable, which frees the mutex so that the threads can record results. Each thread's
 * lambda owns the shared state and its Check, so both last until a hung look returns, even if the
 * caller is gone.
 */
#include "ui/VolumeChecks.h"

#include "platform/Volumes.h"
#include "ui/ReadingThreads.h"

#include <condition_variable>
#include <map>
#include <mutex>

namespace pelkora {

namespace {

struct Check {
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    bool done = false;
    bool folder = false;
};

} // namespace

// Outlives the drive list while a check hangs.
struct VolumeChecks::Shared {
    std::mutex mutex;
    std::condition_variable ended;
    std::map<QByteArray, std::shared_ptr<Check>> running;  // by mount point
};

VolumeChecks::VolumeChecks() : shared_(std::make_shared<Shared>()) {}

std::vector<QByteArray> VolumeChecks::folders(const Volumes &volumes, const std::vector<QByteArray> &points,
                                              const std::function<bool()> &stillWanted) const
{
    std::unique_lock lock(shared_->mutex);
    std::vector<std::shared_ptr<Check>> checks;
    for (const QByteArray &point : points) {
        if (point == "/") {
            checks.push_back(nullptr);
            continue;
        }
        // Creates a null entry when no check is running for the point; the reference lets the new
        // check be stored in place.
        std::shared_ptr<Check> &check = shared_->running[point];
        if (!check) {
            check = std::make_shared<Check>();
            runOnReadingThread(point, [shared = shared_, &volumes, point, check] {
                // Looked at before the mutex is taken, so a hung mount blocks neither callers nor
                // other checks.
                const bool folder = volumes.isFolder(point);
                const std::lock_guard threadLock(shared->mutex);
                check->done = true;
                check->folder = folder;
                shared->running.erase(point);
                shared->ended.notify_all();
            });
        }
        checks.push_back(check);
    }
    for (const std::shared_ptr<Check> &check : checks) {
        // A newer call takes over at once.
        while (check && !check->done && stillWanted()) {
            const auto deadline = check->started + kDeadline;
            if (std::chrono::steady_clock::now() >= deadline)
                break;
            // Wakes at least every 20 ms because nothing signals the condition variable when
            // stillWanted turns false.
            shared_->ended.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(20)));
        }
    }
    if (!stillWanted())
        return {};
    std::vector<QByteArray> folders;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!checks[i] || !checks[i]->done || checks[i]->folder)
            folders.push_back(points[i]);
    }
    return folders;
}

} // namespace pelkora
