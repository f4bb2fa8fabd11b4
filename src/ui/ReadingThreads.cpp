#include "ui/ReadingThreads.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace pelkora {
namespace {

struct Task {
    QByteArray fileSystem;
    std::function<void()> run;
    std::function<bool()> stillWanted;
};

struct Threads {
    std::mutex mutex;
    std::condition_variable work;
    std::deque<Task> tasks;
    std::map<QByteArray, int> running;  // tasks running, by file system
    std::vector<QByteArray> mountPoints;
    int idle = 0;
};

// Never destroyed: a hung thread still uses it when the program ends.
Threads &threads()
{
    static Threads *const kept = new Threads;
    return *kept;
}

bool holds(const QByteArray &folder, const QByteArray &path)
{
    return folder == "/" || path == folder || path.startsWith(folder + '/');
}

QByteArray fileSystemOf(const std::vector<QByteArray> &mountPoints, const QByteArray &path)
{
    if (path.isEmpty())
        return {};
    QByteArray best = QByteArrayLiteral("/");
    for (const QByteArray &point : mountPoints) {
        if (point.size() > best.size() && holds(point, path))
            best = point;
    }
    return best;
}

// The first task whose file system has a thread to spare; the tasks no
// longer wanted before it move to dropped, to be let go of unlocked.
std::deque<Task>::iterator nextTask(Threads &shared, std::vector<Task> &dropped)
{
    for (auto it = shared.tasks.begin(); it != shared.tasks.end();) {
        if (it->stillWanted && !it->stillWanted()) {
            dropped.push_back(std::move(*it));
            it = shared.tasks.erase(it);
        } else if (shared.running[it->fileSystem] < kReadingThreadsPerFileSystem) {
            return it;
        } else {
            ++it;
        }
    }
    return shared.tasks.end();
}

// How many queued tasks could start now, each file system within its bound.
size_t startable(const Threads &shared)
{
    std::map<QByteArray, int> running = shared.running;
    size_t count = 0;
    for (const Task &task : shared.tasks) {
        if (running[task.fileSystem] < kReadingThreadsPerFileSystem) {
            ++running[task.fileSystem];
            ++count;
        }
    }
    return count;
}

void serve(Threads &shared)
{
    std::unique_lock lock(shared.mutex);
    for (;;) {
        std::vector<Task> dropped;
        auto next = nextTask(shared, dropped);
        if (next == shared.tasks.end()) {
            lock.unlock();
            dropped.clear();
            lock.lock();
            ++shared.idle;
            shared.work.wait(lock);
            --shared.idle;
            continue;
        }
        Task task = std::move(*next);
        shared.tasks.erase(next);
        ++shared.running[task.fileSystem];
        lock.unlock();
        dropped.clear();
        task.run();
        task.run = nullptr;
        task.stillWanted = nullptr;
        lock.lock();
        --shared.running[task.fileSystem];
    }
}

} // namespace

void runOnReadingThread(const QByteArray &path, std::function<void()> task, std::function<bool()> stillWanted)
{
    Threads &shared = threads();
    const std::lock_guard lock(shared.mutex);
    shared.tasks.push_back({fileSystemOf(shared.mountPoints, path), std::move(task), std::move(stillWanted)});
    // Each task that may start gets a thread while too few are idle; one
    // that waits for its file system runs on a thread that ends there.
    if (startable(shared) > size_t(shared.idle))
        std::thread([&shared] { serve(shared); }).detach();
    shared.work.notify_all();
}

void setReadingMountPoints(std::vector<QByteArray> points)
{
    Threads &shared = threads();
    const std::lock_guard lock(shared.mutex);
    shared.mountPoints = std::move(points);
}

} // namespace pelkora
