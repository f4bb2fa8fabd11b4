#include "platform/linux/InotifyFolderWatch.h"

#include <QSocketNotifier>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelkora {
namespace {

// What changes a listing: entries made, removed, renamed, their attributes,
// and the folder itself going.
constexpr uint32_t kListingEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB
                                    | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// The watch is over: the folder went, moved away from its path, or its mount.
constexpr uint32_t kEndEvents = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

// A file's times come from a clock that lags the one the caller read by up
// to a tick of the kernel.
constexpr auto kFileClockLag = std::chrono::milliseconds(20);

std::chrono::system_clock::time_point timeOf(const struct timespec &time)
{
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)));
}

// Whether the folder's entries or attributes may have changed since then.
bool changedSince(const QByteArray &path, std::chrono::system_clock::time_point since)
{
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return true;
    return std::max(timeOf(status.st_mtim), timeOf(status.st_ctim)) + kFileClockLag >= since;
}

} // namespace

// What the adding threads share with the window; it outlives a window side
// that goes while an add hangs.
struct InotifyFolderWatch::Shared {
    ~Shared()
    {
        if (fd >= 0)
            ::close(fd);
    }

    int fd = -1;
    AddWatch addWatch;
    std::mutex mutex;
    QObject *receiver = nullptr;      // cleared when the window side goes
    QByteArray wanted;                // the folder asked for last
    FolderWatch::Since wantedSince;   // when its listing began, if before
    std::atomic<quint64> generation = 0;  // of the folder asked for last
    std::set<QByteArray> adding;      // folders whose add has not ended
    // The watch of the folder wanted last; events of any other are old.
    std::atomic<int> current{-1};
};

InotifyFolderWatch::InotifyFolderWatch(AddWatch addWatch) : shared_(std::make_shared<Shared>())
{
    shared_->addWatch = addWatch ? std::move(addWatch) : AddWatch(&::inotify_add_watch);
    shared_->receiver = this;
    shared_->fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (shared_->fd < 0)
        return;  // no watching: the lists re-read only when asked
    notifier_ = new QSocketNotifier(shared_->fd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &InotifyFolderWatch::readEvents);
}

InotifyFolderWatch::~InotifyFolderWatch()
{
    delete notifier_;
    const std::lock_guard lock(shared_->mutex);
    shared_->receiver = nullptr;
}

void InotifyFolderWatch::watch(const QByteArray &path, std::function<void(FolderEvent)> events, Since since)
{
    events_ = std::move(events);
    if (shared_->fd < 0)
        return;
    const std::lock_guard lock(shared_->mutex);
    ++shared_->generation;
    shared_->wanted = path;
    shared_->wantedSince = since;
    // Removing a watch looks no path up.
    if (const int old = shared_->current.exchange(-1); old >= 0)
        ::inotify_rm_watch(shared_->fd, old);
    // An add of that folder still running gives the answer.
    if (path.isEmpty() || !shared_->adding.insert(path).second)
        return;
    std::thread([shared = shared_, path] {
        const int watched = shared->addWatch(shared->fd, path.constData(), kListingEvents);
        std::unique_lock threadLock(shared->mutex);
        shared->adding.erase(path);
        // Another folder asked for meanwhile makes this watch old already.
        if (shared->wanted != path) {
            if (watched >= 0 && watched != shared->current)
                ::inotify_rm_watch(shared->fd, watched);
            return;
        }
        shared->current = watched;
        const quint64 generation = shared->generation;
        const Since listingBegan = shared->wantedSince;
        threadLock.unlock();
        std::vector<FolderEvent> told{watched >= 0 ? FolderEvent::Watching : FolderEvent::Ended};
        if (watched >= 0 && listingBegan && changedSince(path, *listingBegan))
            told.push_back(FolderEvent::Changed);
        threadLock.lock();
        if (auto *receiver = static_cast<InotifyFolderWatch *>(shared->receiver)) {
            for (const FolderEvent event : told)
                QMetaObject::invokeMethod(
                    receiver, [receiver, generation, event] { receiver->deliver(generation, event); },
                    Qt::QueuedConnection);
        }
    }).detach();
}

bool InotifyFolderWatch::watching() const
{
    return shared_->current >= 0;
}

void InotifyFolderWatch::deliver(quint64 generation, FolderEvent event)
{
    if (generation == shared_->generation)
        tell(event);
}

void InotifyFolderWatch::tell(FolderEvent event)
{
    // What it runs may watch another folder, replacing events_.
    if (const std::function<void(FolderEvent)> events = events_)
        events(event);
}

void InotifyFolderWatch::readEvents()
{
    alignas(inotify_event) char buffer[4096];
    bool changed = false;
    bool ended = false;
    for (;;) {
        const ssize_t size = ::read(shared_->fd, buffer, sizeof buffer);
        if (size <= 0)
            break;
        for (ssize_t at = 0; at < size;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            // An overflow may have hidden a change of the folder watched.
            if (event->mask & IN_Q_OVERFLOW) {
                changed = true;
                continue;
            }
            if (event->wd < 0 || event->wd != shared_->current)
                continue;
            if (event->mask & kEndEvents) {
                shared_->current = -1;
                // A folder moved away is still watched where it went.
                ::inotify_rm_watch(shared_->fd, event->wd);
                ended = true;
            } else {
                changed = true;
            }
        }
    }
    if (ended || changed)
        tell(ended ? FolderEvent::Ended : FolderEvent::Changed);
}

} // namespace pelkora
