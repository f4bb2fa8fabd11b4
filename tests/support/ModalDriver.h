#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <utility>

namespace pelkora::testing {

// Acts on each dialog of type Dialog under the owner as it shows, one step per
// showing, while the caller's exec() runs. A step that leaves its dialog open
// fails the test and the dialog is rejected, so the caller's exec() returns;
// a dialog beyond the steps is rejected and counted, so a test sees it.
template <typename Dialog>
class ModalDriver {
public:
    using Step = std::function<void(Dialog &)>;

    ModalDriver(QWidget &owner, std::deque<Step> steps) : owner_(owner), steps_(std::move(steps))
    {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { poll(); });
        timer_.start(5);
    }
    ModalDriver(const ModalDriver &) = delete;
    ModalDriver &operator=(const ModalDriver &) = delete;

    int opened() const { return opened_; }
    int unexpected() const { return unexpected_; }

private:
    static constexpr const char *kDriven = "pelkoraTestDriven";

    void poll()
    {
        if (busy_)
            return;
        busy_ = true;
        for (Dialog *dialog : owner_.findChildren<Dialog *>()) {
            if (!dialog->isVisible() || dialog->property(kDriven).toBool())
                continue;
            drive(*dialog);
        }
        busy_ = false;
    }

    void drive(Dialog &dialog)
    {
        // Marked while it shows: a dialog kept and shown again is a new showing.
        dialog.setProperty(kDriven, true);
        QPointer<Dialog> shown(&dialog);
        QObject::connect(&dialog, &QDialog::finished, &timer_, [shown] {
            if (shown)
                shown->setProperty(kDriven, false);
        }, Qt::SingleShotConnection);
        ++opened_;
        if (steps_.empty()) {
            ++unexpected_;
            dialog.reject();
            return;
        }
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        step(dialog);
        if (shown && shown->isVisible()) {
            ADD_FAILURE() << "the step left " << Dialog::staticMetaObject.className() << " "
                          << shown->objectName().toStdString() << " open";
            shown->reject();
        }
    }

    QWidget &owner_;
    std::deque<Step> steps_;
    QTimer timer_;
    bool busy_ = false;
    int opened_ = 0;
    int unexpected_ = 0;
};

// Runs open() and the step on the one Dialog under the owner it shows, while
// it shows; fails the test when none or more than one shows.
template <typename Dialog>
void driveModal(QWidget &owner, const std::function<void()> &open, const typename ModalDriver<Dialog>::Step &step)
{
    ModalDriver<Dialog> driver(owner, {step});
    open();
    EXPECT_EQ(driver.opened(), 1) << "no single " << Dialog::staticMetaObject.className() << " was shown";
}

} // namespace pelkora::testing
