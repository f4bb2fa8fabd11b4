#pragma once

#include <QByteArray>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace pelkora {

// One stream of reads of the disk run on the reading threads, so that a slow
// or hung file system never holds up the window. Each read hands back what
// applies its result on the window's thread; only the newest read's result
// is ever applied. A read that never comes back is abandoned: it shares
// nothing with this object but a mailbox, and nothing waits for it.
class BackgroundRead final : public QObject {
public:
    using Apply = std::function<void()>;  // runs on the window's thread
    struct Mailbox;
    // What a long read asks now and then: whether it is still the newest
    // (it may end early once not), and what it tells once it knows it
    // cannot end in time, so that the window goes on without it.
    class StillWanted {
    public:
        StillWanted(std::shared_ptr<Mailbox> mailbox, quint64 generation);
        bool operator()() const;
        void tooLongToWaitFor() const;

    private:
        std::shared_ptr<Mailbox> mailbox_;
        quint64 generation_;
    };
    // Runs on a reading thread; touches no widget.
    using Read = std::function<Apply(const StillWanted &stillWanted)>;

    // How long a read whose result is on screen is waited for before the
    // window goes on: a local read applies at once, as if made in place,
    // without a frame of an empty list or pane; anything slower applies when
    // it is done, and a read that tells it is too long is not waited for,
    // nor is another read of its folder that the same handler starts. The wait counts from when the read begins, so a thread the
    // system is slow to start is no slow file system; forStart bounds that.
    // The reads one event handler starts share one inPlace. A result off
    // screen has no frame to spare and is not waited for, unless offScreenToo.
    struct Waits {
        std::chrono::milliseconds inPlace{30};
        std::chrono::milliseconds forStart{250};
        bool offScreenToo = false;
    };
    // For tests that need every unblocked read applied in place.
    static void setWaits(Waits waits);

    explicit BackgroundRead(QObject *parent = nullptr);
    ~BackgroundRead() override;

    // Drops the read before and starts this one, a read in folder (a folder
    // listed, or the folder of a file read), on the reading threads that
    // folder and its file system may take. True when it was applied before
    // returning; otherwise it applies later, from the event loop.
    bool start(const QByteArray &folder, Read read, bool onScreen = true);
    // A read tied to no file system.
    bool start(Read read, bool onScreen = true) { return start(QByteArray(), std::move(read), onScreen); }
    // Drops the read waiting, if any: its result is never applied.
    void cancel();
    // Whether a read was started and is neither applied nor dropped.
    bool pending() const { return pending_; }

private:
    void deliver(quint64 generation);

    std::shared_ptr<Mailbox> mailbox_;
    bool pending_ = false;
};

} // namespace pelkora
