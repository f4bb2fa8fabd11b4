/*
 * Exercises how a start of the program finds a running copy through a Unix socket, hands its
 * folder over, or starts listening itself. The channel under test answers from the event loop of
 * the test's thread, so whatever blocks on that answer runs in a second thread or a child process
 * while the test polls with eventually(). Listener plays the running copy and collects what
 * arrives, and LaterStart plays a start that comes after it. Raw sockets stand in for copies that
 * are dead, hung, sending nonsense or owned by another user. Each test has its own temporary
 * folder, so no socket is shared between them.
 */
#include "platform/linux/LocalSessionChannel.h"
#include "support/Eventually.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <QTest>

#include <atomic>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace pelkora {
namespace {

using testing::eventually;
using Start = LocalSessionChannel::Start;
using namespace std::chrono_literals;

// The expected names show the rules: X11 wins when both displays are set, the screen number is
// dropped (":0.0" and ":0" share a socket), and dots, slashes and colons become underscores. The
// last check has a folder of 101 bytes; with the 22 of "/pelkora-x11-_0.socket" that is 123, more
// than the 108 Linux allows in sun_path.
TEST(LocalSessionChannel, OneSocketPerUserFolderAndDisplay)
{
    const struct {
        const char *folder;
        const char *display;
        const char *wayland;
        const char *expected;
    } cases[] = {
        {"/run/user/7", ":0", "", "/run/user/7/pelkora-x11-_0.socket"},
        {"/run/user/7", ":0.0", "wayland-0", "/run/user/7/pelkora-x11-_0.socket"},
        {"/run/user/7", "host.lan:10.1", "", "/run/user/7/pelkora-x11-host_lan_10.socket"},
        {"/run/user/7", "", "wayland-1", "/run/user/7/pelkora-wayland-wayland-1.socket"},
        {"/run/user/7", "../../x", "", "/run/user/7/pelkora-x11-______x.socket"},
        {"/run/user/7", "", "", ""},
        {"", ":0", "", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocalSessionChannel::socketPath(c.folder, c.display, c.wayland), c.expected) << c.display;
    // A path a socket address cannot hold gives no channel.
    EXPECT_EQ(LocalSessionChannel::socketPath('/' + QByteArray(100, 'd'), ":0", ""), "");
}

// A later start in its own thread, as it runs in its own process.
class LaterStart {
public:
    // The thread starts inside the initializer list and uses channel_, start_ and done_ at once.
    // It gets its own copies of handOver and deadline, since the constructor's arguments may be
    // gone before it runs.
    LaterStart(const QByteArray &path, HandOver handOver, std::chrono::milliseconds deadline = 5s)
        : channel_(path), thread_([this, handOver, deadline] {
              // start_ is a plain field, so it must be written before done_: the atomic store
              // publishes it to the thread that sees done_ as true.
              start_ = channel_.handOverOrListen(handOver, deadline);
              done_ = true;
          })
    {
    }
    // Destroying a thread that was not joined ends the process. Joining here also keeps channel_
    // alive until the start has returned.
    ~LaterStart() { thread_.join(); }
    // Runs the event loop until the start has decided.
    Start result()
    {
        EXPECT_TRUE(eventually([this] { return done_.load(); }));
        return start_;
    }
    // Use this only after result() has returned; until then the other thread is working on the
    // channel.
    LocalSessionChannel &channel() { return channel_; }

private:
    // Members are built in this order, so thread_ has to stay last: the fields its function
    // touches must exist before it runs.
    LocalSessionChannel channel_;
    std::atomic<bool> done_ = false;
    Start start_ = Start::Alone;
    std::thread thread_;
};

// The callback keeps a pointer to this object, so a Listener must stay where it was built.
struct Listener {
    explicit Listener(const QByteArray &path) : channel(path)
    {
        // Nobody is at the path yet, so this start becomes the listening copy and its own "/first"
        // is not among the arrivals.
        EXPECT_EQ(channel.handOverOrListen({"/first", ""}, 5s), Start::Listening);
        channel.listen([this](const HandOver &handOver) { arrived.push_back(handOver); });
    }
    LocalSessionChannel channel;
    std::vector<HandOver> arrived;
};

// A raw socket at the path: listening but never answering, or gone.
int bareSocket(const QByteArray &path, bool listening)
{
    // The caller owns the descriptor. Closing it does not remove the socket file that bind() made,
    // which is how a copy that died is imitated.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure was zeroed, so a path shorter than sun_path stays null-terminated.
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    if (listening) {
        // Once the socket listens, the kernel completes connections although nobody accepts them.
        // A later start therefore connects and then waits in vain, as with a hung copy.
        EXPECT_EQ(::listen(fd, 4), 0);
    }
    return fd;
}

TEST(LocalSessionChannel, ALaterStartHandsItsFolderToTheRunningCopy)
{
    const testing::TempTree tree;
    const QByteArray path = tree.path("pelkora.socket");
    Listener running(path);
    const HandOver sent{"/home/a b", "notes.txt"};
    // Declared after running, so its thread is joined before the listening channel goes away.
    LaterStart later(path, sent);
    EXPECT_EQ(later.result(), Start::HandedOver);
    // The later start may have its answer before the callback has been seen to run, so the arrival
    // is waited for separately.
    ASSERT_TRUE(eventually([&] { return !running.arrived.empty(); }));
    EXPECT_EQ(running.arrived, std::vector<HandOver>{sent});
}

TEST(LocalSessionChannel, AGoneOrHungCopyIsTakenOver)
{
    for (const bool hung : {false, true}) {
        const testing::TempTree tree;
        const QByteArray path = tree.path("pelkora.socket");
        const int old = bareSocket(path, hung);
        if (!hung)
            ::close(old);
        {
            // The short deadline is what the hung round has to wait out before the path is taken
            // over. The block ends this start before the old descriptor is closed.
            LaterStart first(path, {"/first", ""}, 300ms);
            EXPECT_EQ(first.result(), Start::Listening) << (hung ? "hung" : "gone");
            std::vector<HandOver> arrived;
            first.channel().listen([&](const HandOver &handOver) { arrived.push_back(handOver); });
            // The next start reaches the copy that took over.
            LaterStart second(path, {"/second", ""});
            // Waiting here also turns the event loop in which the first channel answers.
            EXPECT_EQ(second.result(), Start::HandedOver);
            EXPECT_TRUE(eventually([&] { return arrived == std::vector<HandOver>{{"/second", ""}}; }));
        }
        // The hung socket stays open until now, so that the takeover happens while the old copy is
        // still listening.
        if (hung)
            ::close(old);
    }
}

TEST(LocalSessionChannel, AnythingButASocketAtThePathIsLeftAlone)
{
    const testing::TempTree tree;
    const QByteArray path = tree.file("pelkora.socket", "mine");
    LocalSessionChannel channel(path);
    // Alone means neither handed over nor listening. The unchanged content below shows that the
    // file was not replaced by a socket.
    EXPECT_EQ(channel.handOverOrListen({"/a", ""}, 300ms), Start::Alone);
    QFile file(QString::fromUtf8(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "mine");
}

// Sends bytes as a later start would and gives whether the channel closed
// the connection without an answer.
bool closedUnanswered(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test program.
    EXPECT_EQ(::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL), bytes.size());
    ::shutdown(fd, SHUT_WR);
    // recv() gives -1, 0 or a positive count, so -2 can mark that it has not returned yet.
    std::atomic<ssize_t> got = -2;
    // recv() blocks until the channel reacts, and the channel needs this thread's event loop, so
    // the read has to happen elsewhere.
    std::thread reader([&] {
        char answer[8];
        got = ::recv(fd, answer, sizeof answer, 0);
    });
    EXPECT_TRUE(eventually([&] { return got != -2; }));
    reader.join();
    ::close(fd);
    // A close with bytes unread resets the connection.
    return got <= 0;
}

class LocalSessionChannelLimits : public ::testing::Test {
protected:
    const testing::TempTree tree;
    const QByteArray path = tree.path("pelkora.socket");
    // Needs path, which needs tree, so the three members must keep this order.
    Listener running{path};
};

TEST(LocalSessionChannel, WhatIsNoWholeMessageIsClosedAndNothingArrives)
{
    const testing::TempTree tree;
    const QByteArray path = tree.path("pelkora.socket");
    Listener running(path);
    // The second case fills the four length bytes with 0xff, which gives the same number,
    // 4294967295, in either byte order. The last drops one byte of a valid message, and the
    // sender's shutdown tells the channel that it will not come.
    const QByteArray cases[] = {
        "GET / HTTP/1.0\r\n\r\n",
        // A length over the limit, then more bytes than a message holds.
        QByteArray("PKH1\xff\xff\xff\xff", 8) + QByteArray(HandOverFrame::kMaxBytes, 'x'),
        // Cut short: the sender ends before the message does.
        encodeHandOver({"/cut", ""}).value().chopped(1),
    };
    for (const QByteArray &bytes : cases)
        EXPECT_TRUE(closedUnanswered(path, bytes)) << bytes.left(20).toHex().constData();
    // Has to come before the good message below, which would add an arrival.
    EXPECT_TRUE(running.arrived.empty());
    // The channel still takes a good message.
    LaterStart later(path, {"/after", ""});
    EXPECT_EQ(later.result(), Start::HandedOver);
}

int connectTo(const QByteArray &path)
{
    // Connects and sends nothing, so the connection just takes up a place. The caller closes the
    // descriptor.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    return fd;
}

bool closedByTheChannel(int fd)
{
    // With MSG_DONTWAIT an open, silent connection gives -1 and an orderly close gives 0, so only
    // the latter counts as closed.
    char byte = 0;
    return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}

TEST_F(LocalSessionChannelLimits, ConnectionsPastTheLimitAreClosedAtOnce)
{
    std::vector<int> open;
    for (int i = 0; i < LocalSessionChannel::kMaxConnections; ++i)
        open.push_back(connectTo(path));
    // Let the channel take them before the one too many comes.
    QTest::qWait(100);
    const int extra = connectTo(path);
    EXPECT_TRUE(eventually([&] { return closedByTheChannel(extra); }));
    // The older connections must survive: the newcomer is turned away, not one of them dropped to
    // make room.
    for (const int fd : open)
        EXPECT_FALSE(closedByTheChannel(fd));
    for (const int fd : open)
        ::close(fd);
    ::close(extra);
}

TEST(LocalSessionChannelPeers, AnotherUsersStartIsClosedUnanswered)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "only root can start a process as another user";
    const testing::TempTree tree;
    const QByteArray path = tree.path("pelkora.socket");
    Listener running(path);
    // Only the peer check stands in the way: the folder and socket are open to all.
    ASSERT_EQ(::chmod(tree.path().constData(), 0755), 0);
    // Connecting to a Unix socket on Linux needs write permission on its file.
    ASSERT_EQ(::chmod(path.constData(), 0777), 0);
    // Message and address are prepared before the fork, which leaves the child little more than
    // system calls to make.
    const QByteArray message = encodeHandOver({"/from/another/user", ""}).value();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const pid_t child = ::fork();
    if (child == 0) {
        // Exit 0: closed unanswered; 1: answered; 2: not reached.
        if (::setuid(65534) != 0)
            ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
            ::_exit(2);
        // The channel may close before the message is sent, so the result of send() does not
        // matter; the read below decides.
        [[maybe_unused]] const ssize_t sent = ::send(fd, message.constData(), size_t(message.size()), MSG_NOSIGNAL);
        char answer = 0;
        ::_exit(::recv(fd, &answer, 1, 0) == 1 ? 1 : 0);
    }
    ASSERT_GT(child, 0);
    // Should no child be collected, -1 does not read as a normal exit and WIFEXITED below fails.
    int status = -1;
    // Polled with WNOHANG because the child waits for the channel, which needs this event loop. A
    // blocking wait would leave both stuck.
    EXPECT_TRUE(eventually([&] { return ::waitpid(child, &status, WNOHANG) == child; }));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(running.arrived.empty());
}

} // namespace
} // namespace pelkora
