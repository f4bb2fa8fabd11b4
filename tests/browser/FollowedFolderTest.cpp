#include "browser/FollowedFolder.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

namespace pelkora {
namespace {

TEST(FollowedFolder, AFolderThatKeepsChangingIsRereadOnceASecondAtMost)
{
    testing::FakeFolderWatch watch;
    QElapsedTimer clock;
    std::vector<qint64> rereads;  // when, in milliseconds
    FollowedFolder followed(watch, [&] { rereads.push_back(clock.elapsed()); });
    followed.follow("/somewhere");
    clock.start();
    watch.change();
    // The first change is re-read at once.
    ASSERT_EQ(rereads.size(), 1u);
    // A change every few milliseconds for two and a half seconds.
    const QDeadlineTimer end(2500);
    while (!end.hasExpired()) {
        watch.change();
        QCoreApplication::processEvents();
        QThread::msleep(3);
    }
    ASSERT_GE(rereads.size(), 2u);
    for (size_t i = 1; i < rereads.size(); ++i)
        EXPECT_GE(rereads[i] - rereads[i - 1], 1000) << i;
}

} // namespace
} // namespace pelkora
