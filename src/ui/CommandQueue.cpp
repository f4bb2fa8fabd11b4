/*
 * Runs commands strictly one after another, though their disk steps finish later. A command is
 * under way while its code or a step's result is on the stack, or a step is outstanding or queued;
 * run queues anything asked for meanwhile. After each result the command's next step is started
 * before goOn looks for another command.
 */
#include "ui/CommandQueue.h"

#include <QCursor>
#include <QGuiApplication>

namespace pelkora {

CommandQueue::CommandQueue(QObject *parent) : QObject(parent) {}

CommandQueue::~CommandQueue()
{
    abandon();
}

bool CommandQueue::underWay() const
{
    return running_ > 0 || stepOutstanding_ || !steps_.empty();
}

bool CommandQueue::busy() const
{
    return underWay() || !commands_.empty();
}

void CommandQueue::run(std::function<void()> command)
{
    if (abandoned_)
        return;
    if (underWay()) {
        commands_.push_back(std::move(command));
        showBusyPointer();
        return;
    }
    begin(command);
}

void CommandQueue::begin(const std::function<void()> &command)
{
    // A count, not a flag: a step applied in place runs inside the command's code and raises this
    // to 2, so the command stays under way until the outer code returns.
    ++running_;
    command();
    --running_;
    goOn();
}

void CommandQueue::diskStep(Step step)
{
    if (abandoned_)
        return;
    steps_.push_back(std::move(step));
    startNextStep();
}

void CommandQueue::startNextStep()
{
    // One step at a time, because a new start on read_ would drop the read before it.
    if (stepOutstanding_ || steps_.empty() || abandoned_)
        return;
    stepOutstanding_ = true;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    const bool applied = read_.start([step = std::move(step), this](const StillWanted &stillWanted) -> Apply {
        // The result applies through read_, which this object owns: this is
        // alive whenever it runs.
        return [apply = step(stillWanted), this] {
            // Lowered before apply runs, so that a step asked for by apply can start at once.
            stepOutstanding_ = false;
            ++running_;
            if (apply)
                apply();
            --running_;
            startNextStep();
            goOn();
        };
    });
    if (!applied)
        showBusyPointer();
}

void CommandQueue::goOn()
{
    if (!underWay() && !commands_.empty() && !abandoned_) {
        // Taken out of the queue before it runs, as the command may call run itself.
        const std::function<void()> next = std::move(commands_.front());
        commands_.pop_front();
        begin(next);
        return;
    }
    showBusyPointer();
}

void CommandQueue::abandon()
{
    abandoned_ = true;
    commands_.clear();
    steps_.clear();
    read_.cancel();
    stepOutstanding_ = false;
    showBusyPointer();
}

void CommandQueue::showBusyPointer()
{
    // Only what waits for the disk, or waits behind it: a question the
    // command asks is no wait.
    const bool busy = !abandoned_ && (stepOutstanding_ || !commands_.empty());
    if (busy == pointerBusy_)
        return;
    // Qt stacks override cursors, so acting only on a change keeps each set matched by one
    // restore.
    pointerBusy_ = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace pelkora
