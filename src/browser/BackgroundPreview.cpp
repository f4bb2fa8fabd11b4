#include "browser/BackgroundPreview.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace pelkora {

// What the reading threads share with the window.
struct BackgroundPreview::Mailbox {
    std::mutex mutex;
    std::condition_variable done;
    QObject *receiver = nullptr;  // cleared when the window side goes away
    quint64 generation = 0;       // of the newest request
    std::optional<PreviewResult> result;  // of the newest request, until shown
    // When the newest request's read began.
    std::optional<std::chrono::steady_clock::time_point> readStarted;
};

BackgroundPreview::BackgroundPreview(QObject *parent) : QObject(parent), mailbox_(std::make_shared<Mailbox>())
{
    mailbox_->receiver = this;
}

BackgroundPreview::~BackgroundPreview()
{
    // A result posted before this stays queued for this object and goes with it.
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->receiver = nullptr;
}

bool BackgroundPreview::start(Read read, Show show)
{
    std::unique_lock lock(mailbox_->mutex);
    const quint64 generation = ++mailbox_->generation;
    mailbox_->result.reset();
    mailbox_->readStarted.reset();
    show_ = std::move(show);
    const auto requested = std::chrono::steady_clock::now();
    std::thread([mailbox = mailbox_, generation, read = std::move(read)] {
        {
            const std::lock_guard startLock(mailbox->mutex);
            if (generation != mailbox->generation)
                return;
            mailbox->readStarted = std::chrono::steady_clock::now();
            mailbox->done.notify_all();
        }
        PreviewResult result = read();
        const std::lock_guard threadLock(mailbox->mutex);
        if (generation != mailbox->generation || !mailbox->receiver)
            return;
        mailbox->result = std::move(result);
        mailbox->done.notify_all();
        auto *receiver = static_cast<BackgroundPreview *>(mailbox->receiver);
        QMetaObject::invokeMethod(receiver, [receiver, generation] { receiver->deliver(generation); },
                                  Qt::QueuedConnection);
    }).detach();
    while (!mailbox_->result) {
        const auto deadline = mailbox_->readStarted ? *mailbox_->readStarted + kWaitInPlace : requested + kWaitForStart;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        mailbox_->done.wait_until(lock, deadline);
    }
    lock.unlock();
    deliver(generation);
    return true;
}

void BackgroundPreview::cancel()
{
    const std::lock_guard lock(mailbox_->mutex);
    ++mailbox_->generation;
    mailbox_->result.reset();
    show_ = nullptr;
}

void BackgroundPreview::deliver(quint64 generation)
{
    std::optional<PreviewResult> result;
    {
        const std::lock_guard lock(mailbox_->mutex);
        // A result shown in place, or one for an older request, is gone.
        if (generation != mailbox_->generation || !mailbox_->result)
            return;
        result = std::move(mailbox_->result);
        mailbox_->result.reset();
    }
    const Show show = std::move(show_);
    show_ = nullptr;
    show(*result);
}

} // namespace pelkora
