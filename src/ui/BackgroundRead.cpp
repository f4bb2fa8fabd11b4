#include "ui/BackgroundRead.h"

#include "ui/ReadingThreads.h"

#include <QCoreApplication>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace pelkora {
namespace {

BackgroundRead::Waits chosenWaits;

// The reads started in one turn of the event loop share one wait: a handler
// that starts several slow reads holds the window up once, not once each.
std::chrono::steady_clock::duration waitedThisTurn{};
// A folder this turn's reads found too large to wait for.
QByteArray tooLongThisTurn;
bool turnEndPosted = false;

void endTurnLater()
{
    if (turnEndPosted)
        return;
    turnEndPosted = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            waitedThisTurn = {};
            tooLongThisTurn.clear();
            turnEndPosted = false;
        },
        Qt::QueuedConnection);
}

} // namespace

// What the reading threads share with the window.
struct BackgroundRead::Mailbox {
    std::mutex mutex;
    std::condition_variable done;
    QObject *receiver = nullptr;          // cleared when the window side goes away
    std::atomic<quint64> generation = 0;  // of the newest read
    Apply apply;                          // of the newest read, until applied
    // When the newest read began.
    std::optional<std::chrono::steady_clock::time_point> readStarted;
    // The newest read said it cannot end in time.
    bool tooLong = false;
};

BackgroundRead::StillWanted::StillWanted(std::shared_ptr<Mailbox> mailbox, quint64 generation)
    : mailbox_(std::move(mailbox)), generation_(generation)
{
}

bool BackgroundRead::StillWanted::operator()() const
{
    return mailbox_->generation == generation_;
}

void BackgroundRead::StillWanted::tooLongToWaitFor() const
{
    const std::lock_guard lock(mailbox_->mutex);
    if (mailbox_->generation != generation_)
        return;
    mailbox_->tooLong = true;
    mailbox_->done.notify_all();
}

void BackgroundRead::setWaits(Waits waits)
{
    chosenWaits = waits;
}

BackgroundRead::BackgroundRead(QObject *parent) : QObject(parent), mailbox_(std::make_shared<Mailbox>())
{
    mailbox_->receiver = this;
}

BackgroundRead::~BackgroundRead()
{
    // A result posted before this stays queued for this object and goes with
    // it; a read not begun yet never begins.
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->receiver = nullptr;
    ++mailbox_->generation;
}

bool BackgroundRead::start(const QByteArray &folder, Read read, bool onScreen)
{
    std::unique_lock lock(mailbox_->mutex);
    const quint64 generation = ++mailbox_->generation;
    mailbox_->apply = nullptr;
    mailbox_->readStarted.reset();
    mailbox_->tooLong = false;
    pending_ = true;
    const auto requested = std::chrono::steady_clock::now();
    runOnReadingThread(folder, [mailbox = mailbox_, generation, read = std::move(read)] {
        {
            const std::lock_guard startLock(mailbox->mutex);
            if (generation != mailbox->generation)
                return;
            mailbox->readStarted = std::chrono::steady_clock::now();
            mailbox->done.notify_all();
        }
        Apply apply = read(StillWanted(mailbox, generation));
        std::unique_lock threadLock(mailbox->mutex);
        if (generation != mailbox->generation || !mailbox->receiver)
            return;
        mailbox->apply = std::move(apply);
        mailbox->done.notify_all();
        auto *receiver = static_cast<BackgroundRead *>(mailbox->receiver);
        QMetaObject::invokeMethod(receiver, [receiver, generation] { receiver->deliver(generation); },
                                  Qt::QueuedConnection);
    }, [mailbox = mailbox_, generation] { return mailbox->generation == generation; });
    const Waits waits = chosenWaits;
    const auto left = waits.inPlace - waitedThisTurn;
    if ((!onScreen && !waits.offScreenToo) || left <= std::chrono::steady_clock::duration::zero() ||
        (!folder.isEmpty() && folder == tooLongThisTurn))
        return false;
    while (!mailbox_->apply && !mailbox_->tooLong) {
        const auto deadline = mailbox_->readStarted ? *mailbox_->readStarted + left : requested + waits.forStart;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        mailbox_->done.wait_until(lock, deadline);
    }
    waitedThisTurn += std::chrono::steady_clock::now() - requested;
    if (mailbox_->tooLong)
        tooLongThisTurn = folder;
    endTurnLater();
    if (!mailbox_->apply)
        return false;
    lock.unlock();
    deliver(generation);
    return true;
}

void BackgroundRead::cancel()
{
    {
        const std::lock_guard lock(mailbox_->mutex);
        ++mailbox_->generation;
        mailbox_->apply = nullptr;
    }
    pending_ = false;
}

void BackgroundRead::deliver(quint64 generation)
{
    Apply apply;
    {
        const std::lock_guard lock(mailbox_->mutex);
        // A result applied in place, or one of an older read, is gone.
        if (generation != mailbox_->generation || !mailbox_->apply)
            return;
        apply = std::move(mailbox_->apply);
        mailbox_->apply = nullptr;
    }
    pending_ = false;
    apply();
}

} // namespace pelkora
