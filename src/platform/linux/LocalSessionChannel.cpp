#include "platform/linux/LocalSessionChannel.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace pelkora {
namespace {

using Clock = std::chrono::steady_clock;

// A display's name as a file name: ":0.0" and ":0" are one display.
QByteArray displayKey(QByteArray display)
{
    const qsizetype colon = display.lastIndexOf(':');
    const qsizetype dot = display.indexOf('.', colon + 1);
    if (colon >= 0 && dot > colon)
        display.truncate(dot);
    QByteArray key;
    for (const char c : display)
        key.append((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ? c : '_');
    return key;
}

// A folder this user owns and no one else may enter.
bool isPrivateFolder(const QByteArray &path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
           && (st.st_mode & 077) == 0;
}

QByteArray privateFolderFromEnvironment()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && isPrivateFolder(runtime))
        return runtime;
    const QByteArray own = QByteArrayLiteral("/tmp/pelkora-") + QByteArray::number(::getuid());
    if (::mkdir(own.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return isPrivateFolder(own) ? own : QByteArray();
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

bool socketAddress(const QByteArray &path, sockaddr_un &address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

bool peerIsThisUser(int fd)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// Waits for the event until the end; false when it does not come.
bool waitFor(int fd, short event, Clock::time_point end)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd poller{fd, event, 0};
        const int ready = ::poll(&poller, 1, int(left));
        if (ready > 0)
            return (poller.revents & event) != 0;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

// True when a copy at the path took the message before the end.
bool handOverTo(const sockaddr_un &address, const QByteArray &message, Clock::time_point end)
{
    const FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // A full backlog (EAGAIN) is a copy too busy to answer: as good as hung.
    if (fd.get() < 0 || ::connect(fd.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || !peerIsThisUser(fd.get()))
        return false;
    qsizetype sent = 0;
    while (sent < message.size()) {
        if (!waitFor(fd.get(), POLLOUT, end))
            return false;
        const ssize_t n = ::send(fd.get(), message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        sent += n > 0 ? n : 0;
    }
    char answer = 0;
    while (waitFor(fd.get(), POLLIN, end)) {
        const ssize_t n = ::recv(fd.get(), &answer, 1, 0);
        if (n == 1)
            return answer == HandOverFrame::kTaken;
        if (n == 0 || (errno != EINTR && errno != EAGAIN))
            return false;
    }
    return false;
}

// Binds a listening socket at the path; a socket file left by a copy that
// is gone or hung is replaced, anything else at the path is not touched.
int listenAt(const QByteArray &path, const sockaddr_un &address)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode) || ::unlink(path.constData()) != 0)
            return -1;
    }
    FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (fd.get() < 0 || ::bind(fd.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::listen(fd.get(), LocalSessionChannel::kMaxConnections) != 0)
        return -1;
    return fd.release();
}

// Holds the lock beside the socket while one start decides, so that two
// starts at once do not both take the socket over. A lock holder that does
// not let go in time is passed by.
class StartLock {
public:
    StartLock(const QByteArray &path, Clock::time_point end)
        : fd_(::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
    {
        while (fd_.get() >= 0 && ::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0 && Clock::now() < end)
            ::usleep(10000);
    }

private:
    FileDescriptor fd_;  // closing it lets go of the lock
};

} // namespace

// One later start's connection, read until a whole message, a fault or the deadline.
class LocalSessionChannel::Connection final : public QObject {
public:
    // A child of the channel: it ends when the channel does.
    Connection(int fd, LocalSessionChannel &channel)
        : QObject(&channel), fd_(fd), channel_(channel), notifier_(fd, QSocketNotifier::Read, this)
    {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { read(); });
        deadline_.setSingleShot(true);
        connect(&deadline_, &QTimer::timeout, this, [this] { end(); });
        deadline_.start(kReadDeadline);
    }
    ~Connection() override { ::close(fd_); }

private:
    // Reads and times out no more, and goes once back in the event loop.
    void end()
    {
        notifier_.setEnabled(false);
        deadline_.stop();
        channel_.finish(this);
    }

    void read()
    {
        char bytes[HandOverFrame::kMaxBytes + 1];
        const ssize_t n = ::recv(fd_, bytes, sizeof bytes, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (n <= 0)
            return end();
        received_.append(bytes, n);
        HandOver handOver;
        switch (decodeHandOver(received_, handOver)) {
        case FrameRead::Incomplete:
            return;
        case FrameRead::Invalid:
            return end();
        case FrameRead::Complete:
            break;
        }
        const char taken = HandOverFrame::kTaken;
        [[maybe_unused]] const ssize_t answered = ::send(fd_, &taken, 1, MSG_NOSIGNAL);
        const Arrival arrival = channel_.arrival_;
        end();
        arrival(handOver);
    }

    int fd_;
    LocalSessionChannel &channel_;
    QSocketNotifier notifier_;
    QTimer deadline_;
    QByteArray received_;
};

QByteArray LocalSessionChannel::socketPath(const QByteArray &runtimeFolder, const QByteArray &display,
                                           const QByteArray &waylandDisplay)
{
    QByteArray key;
    if (!display.isEmpty())
        key = "x11-" + displayKey(display);
    else if (!waylandDisplay.isEmpty())
        key = "wayland-" + displayKey(waylandDisplay);
    if (runtimeFolder.isEmpty() || key.isEmpty())
        return {};
    sockaddr_un address;
    const QByteArray path = runtimeFolder + "/pelkora-" + key + ".socket";
    return socketAddress(path, address) ? path : QByteArray();
}

QByteArray LocalSessionChannel::socketPathFromEnvironment()
{
    return socketPath(privateFolderFromEnvironment(), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
}

LocalSessionChannel::LocalSessionChannel(QByteArray socketPath) : path_(std::move(socketPath)) {}

LocalSessionChannel::~LocalSessionChannel()
{
    if (listenFd_ >= 0)
        ::close(listenFd_);
}

LocalSessionChannel::Start LocalSessionChannel::handOverOrListen(const HandOver &handOver,
                                                                 std::chrono::milliseconds deadline)
{
    sockaddr_un address;
    const std::optional<QByteArray> message = encodeHandOver(handOver);
    if (path_.isEmpty() || !socketAddress(path_, address) || !message)
        return Start::Alone;
    const Clock::time_point end = Clock::now() + deadline;
    const StartLock lock(path_ + ".lock", end);
    if (handOverTo(address, *message, end))
        return Start::HandedOver;
    listenFd_ = listenAt(path_, address);
    return listenFd_ >= 0 ? Start::Listening : Start::Alone;
}

void LocalSessionChannel::listen(Arrival arrival)
{
    if (listenFd_ < 0)
        return;
    arrival_ = std::move(arrival);
    auto *notifier = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { acceptConnections(); });
}

void LocalSessionChannel::acceptConnections()
{
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        if (connections_ >= kMaxConnections || !peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        ++connections_;
        new Connection(fd, *this);
    }
}

void LocalSessionChannel::finish(Connection *connection)
{
    --connections_;
    connection->deleteLater();
}

} // namespace pelkora
