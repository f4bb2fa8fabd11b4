#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <chrono>

namespace pelkora::testing {

// Runs the event loop until the condition holds, for ten seconds at most;
// whether it held. For a check: EXPECT_TRUE(eventually(...)).
template <typename Condition>
[[nodiscard]] bool eventually(Condition condition)
{
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

} // namespace pelkora::testing
