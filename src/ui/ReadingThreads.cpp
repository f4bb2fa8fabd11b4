#include "ui/ReadingThreads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace pelkora {
namespace {

// Enough for the lists and the preview at once, and for a user who keeps
// clicking through a hung mount: each click there holds a thread or three.
constexpr int kMostThreads = 32;

struct Threads {
    std::mutex mutex;
    std::condition_variable work;
    std::deque<std::function<void()>> tasks;
    int started = 0;
    int idle = 0;
};

// Never destroyed: a hung thread still uses it when the program ends.
Threads &threads()
{
    static Threads *const kept = new Threads;
    return *kept;
}

void serve(Threads &shared)
{
    std::unique_lock lock(shared.mutex);
    for (;;) {
        ++shared.idle;
        shared.work.wait(lock, [&shared] { return !shared.tasks.empty(); });
        --shared.idle;
        std::function<void()> task = std::move(shared.tasks.front());
        shared.tasks.pop_front();
        lock.unlock();
        task();
        task = nullptr;
        lock.lock();
    }
}

} // namespace

void runOnReadingThread(std::function<void()> task)
{
    Threads &shared = threads();
    const std::lock_guard lock(shared.mutex);
    shared.tasks.push_back(std::move(task));
    // Each waiting task gets a thread of its own while there are threads to start.
    if (shared.tasks.size() > size_t(shared.idle) && shared.started < kMostThreads) {
        ++shared.started;
        std::thread([&shared] { serve(shared); }).detach();
    }
    shared.work.notify_one();
}

} // namespace pelkora
