#pragma once

#include "ui/BackgroundRead.h"

#include <QObject>

#include <deque>
#include <functional>

namespace pelkora {

// The commands that change files or start programs, one after another in the
// order the user gave them. A command's own code runs on the window's thread;
// its steps that touch the disk run on the reading threads (a BackgroundRead,
// so a local step still applies at once), and what each step gives back
// continues the command on the window's thread. A command asked for while
// another is under way waits behind it; while one waits for the disk, the
// pointer is busy. A step that never comes back is abandoned with the
// program: nothing joins its thread.
class CommandQueue final : public QObject {
public:
    using Apply = BackgroundRead::Apply;
    using StillWanted = BackgroundRead::StillWanted;
    // Runs on a reading thread; touches no widget. stillWanted turns false
    // once the user has quit: a step that has not changed anything yet
    // should then change nothing.
    using Step = std::function<Apply(const StillWanted &stillWanted)>;

    explicit CommandQueue(QObject *parent = nullptr);
    ~CommandQueue() override;

    // Runs the command now when none is under way, else once those before
    // it have ended.
    void run(std::function<void()> command);
    // Within the command under way: runs step off the window's thread, then
    // what it gives back on it. The steps of a command run one at a time in
    // the order given; the command ends once its own code and every step it
    // started are done.
    void diskStep(Step step);
    // The user has quit: no command waiting runs, no step's result applies.
    void abandon();

    // Whether a command is under way or waiting.
    bool busy() const;

private:
    bool underWay() const;
    void begin(const std::function<void()> &command);
    void startNextStep();
    // After the command's code or a step's result: the next command when
    // this one has ended.
    void goOn();
    void showBusyPointer();

    BackgroundRead read_;
    std::deque<std::function<void()>> commands_;
    std::deque<Step> steps_;
    int running_ = 0;  // the command's own code, or a step's result, on the stack
    bool stepOutstanding_ = false;
    bool abandoned_ = false;
    bool pointerBusy_ = false;
};

} // namespace pelkora
