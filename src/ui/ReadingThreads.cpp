#include "ui/ReadingThreads.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace pelkora {
namespace {

struct Task {
    QByteArray folder;
    QByteArray fileSystem;
    std::function<void()> run;
    std::function<bool()> stillWanted;
};

// Tasks running, by folder and by file system.
struct Running {
    std::map<QByteArray, int> folders;
    std::map<QByteArray, int> fileSystems;

    bool roomFor(const Task &task)
    {
        return folders[task.folder] < kReadingThreadsPerFolder
               && fileSystems[task.fileSystem] < kReadingThreadsPerFileSystem;
    }
    void count(const Task &task, int change)
    {
        folders[task.folder] += change;
        fileSystems[task.fileSystem] += change;
    }
};

struct Threads {
    std::mutex mutex;
    std::condition_variable work;
    std::deque<Task> tasks;
    Running running;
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

// The first task with a thread to spare for its folder and file system; the
// tasks no longer wanted before it move to dropped, to be let go of unlocked.
std::deque<Task>::iterator nextTask(Threads &shared, std::vector<Task> &dropped)
{
    for (auto it = shared.tasks.begin(); it != shared.tasks.end();) {
        if (it->stillWanted && !it->stillWanted()) {
            dropped.push_back(std::move(*it));
            it = shared.tasks.erase(it);
        } else if (shared.running.roomFor(*it)) {
            return it;
        } else {
            ++it;
        }
    }
    return shared.tasks.end();
}

// How many queued tasks could start now, within their bounds.
size_t startable(const Threads &shared)
{
    Running running = shared.running;
    size_t count = 0;
    for (const Task &task : shared.tasks) {
        if (running.roomFor(task)) {
            running.count(task, 1);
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
        if (next == shared.tasks.end() && !dropped.empty()) {
            lock.unlock();
            dropped.clear();
            lock.lock();
            continue;
        }
        if (next == shared.tasks.end()) {
            ++shared.idle;
            shared.work.wait(lock);
            --shared.idle;
            continue;
        }
        Task task = std::move(*next);
        shared.tasks.erase(next);
        shared.running.count(task, 1);
        lock.unlock();
        dropped.clear();
        task.run();
        task.run = nullptr;
        task.stillWanted = nullptr;
        lock.lock();
        shared.running.count(task, -1);
    }
}

} // namespace

void runOnReadingThread(const QByteArray &folder, std::function<void()> task, std::function<bool()> stillWanted)
{
    Threads &shared = threads();
    const std::lock_guard lock(shared.mutex);
    shared.tasks.push_back({folder, fileSystemOf(shared.mountPoints, folder), std::move(task), std::move(stillWanted)});
    // Each task that may start gets a thread while too few are idle; one
    // that waits for its place runs on a thread that ends there.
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
