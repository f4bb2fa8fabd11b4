#include "platform/linux/TerminationSignals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <csignal>

namespace pelkora {
namespace {

TEST(TerminationSignals, SigtermAndTheSessionsQuitAskForTheEnd)
{
    TerminationSignals termination;
    int asked = 0;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, [&] { ++asked; });
    // The session manager's "die" reaches the program as a Quit event.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked == 2; }, 5000));
}

} // namespace
} // namespace pelkora
