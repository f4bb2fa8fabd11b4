#include "platform/linux/InotifyFolderWatch.h"

#include <QSocketNotifier>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <sys/inotify.h>
#include <unistd.h>

namespace pelkora {
namespace {

// What changes a listing: entries made, removed, renamed, their attributes,
// and the folder itself going.
constexpr uint32_t kListingEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB
                                    | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

} // namespace

// What the watching thread shares with the window; it outlives a window side
// that goes while the thread hangs.
struct InotifyFolderWatch::Shared {
    ~Shared()
    {
        if (fd >= 0)
            ::close(fd);
    }

    int fd = -1;
    std::mutex mutex;
    std::condition_variable asked;
    std::optional<QByteArray> wanted;  // the next folder to watch
    bool closed = false;
    bool threadStarted = false;
    // The watch of the folder wanted last; events of any other are old.
    std::atomic<int> current{-1};
};

InotifyFolderWatch::InotifyFolderWatch() : shared_(std::make_shared<Shared>())
{
    shared_->fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (shared_->fd < 0)
        return;  // no watching: the lists re-read only when asked
    notifier_ = new QSocketNotifier(shared_->fd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &InotifyFolderWatch::readEvents);
}

InotifyFolderWatch::~InotifyFolderWatch()
{
    delete notifier_;
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->closed = true;
    }
    shared_->asked.notify_all();
}

void InotifyFolderWatch::watch(const QByteArray &path, std::function<void()> changed)
{
    changed_ = std::move(changed);
    if (shared_->fd < 0)
        return;
    const std::lock_guard lock(shared_->mutex);
    shared_->wanted = path;
    shared_->current = -1;
    if (shared_->threadStarted) {
        shared_->asked.notify_all();
        return;
    }
    shared_->threadStarted = true;
    std::thread([shared = shared_] {
        int watched = -1;
        std::unique_lock threadLock(shared->mutex);
        for (;;) {
            shared->asked.wait(threadLock, [&] { return shared->closed || shared->wanted; });
            if (shared->closed)
                return;
            const QByteArray folder = *std::exchange(shared->wanted, std::nullopt);
            threadLock.unlock();
            if (watched >= 0)
                ::inotify_rm_watch(shared->fd, watched);
            watched = folder.isEmpty() ? -1 : ::inotify_add_watch(shared->fd, folder.constData(), kListingEvents);
            threadLock.lock();
            // A newer folder asked for meanwhile makes this watch old already.
            if (!shared->wanted)
                shared->current = watched;
        }
    }).detach();
}

bool InotifyFolderWatch::watching() const
{
    return shared_->current >= 0;
}

void InotifyFolderWatch::readEvents()
{
    alignas(inotify_event) char buffer[4096];
    bool seen = false;
    for (;;) {
        const ssize_t size = ::read(shared_->fd, buffer, sizeof buffer);
        if (size <= 0)
            break;
        for (ssize_t at = 0; at < size;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // An overflow may have hidden a change of the folder watched.
            if ((event->mask & IN_Q_OVERFLOW) || (event->wd == shared_->current && event->wd >= 0))
                seen = true;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    if (seen && changed_)
        changed_();
}

} // namespace pelkora
