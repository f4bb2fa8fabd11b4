#include "support/Eventually.h"
#include "support/FakeServices.h"
#include "support/ReadWaits.h"
#include "ui/BackgroundRead.h"
#include "ui/ReadingThreads.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include <memory>

namespace pelkora {
namespace {

// Reads through a hanging fake, on mounts of their own: the reading threads
// are the process's, shared by every test.
class ReadingThreadsTest : public ::testing::Test {
protected:
    void SetUp() override { setReadingMountPoints({"/", "/test-hung", "/test-healthy"}); }
    void TearDown() override
    {
        hanging.release();
        setReadingMountPoints({});
    }

    // A read of path that waits while hanging holds it, then applies.
    void startRead(BackgroundRead &read, const QByteArray &path, int &applied)
    {
        read.start(path, [hanging = hanging, path, &applied](const BackgroundRead::StillWanted &) {
            hanging.pass(path);
            return [&applied] { ++applied; };
        });
    }

    static void runEventsFor(int ms)
    {
        const QDeadlineTimer until(ms);
        while (!until.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    testing::HangingPaths hanging;
    testing::ProgramReadWaits programWaits;
};

TEST_F(ReadingThreadsTest, ManyHungReadsOnOneFileSystemLeaveTheOthersServed)
{
    hanging.block("/test-hung");
    std::vector<std::unique_ptr<BackgroundRead>> hungReads;
    int hungApplied = 0;
    for (int i = 0; i < 40; ++i) {
        hungReads.push_back(std::make_unique<BackgroundRead>());
        startRead(*hungReads.back(), "/test-hung/folder" + QByteArray::number(i), hungApplied);
    }
    // Only a few of them ever begin while the mount hangs.
    ASSERT_TRUE(testing::eventually([&] { return hanging.seen() == kReadingThreadsPerFileSystem; }));
    runEventsFor(100);
    EXPECT_EQ(hanging.seen(), kReadingThreadsPerFileSystem);

    for (const QByteArray path : {"/test-healthy/folder", "/elsewhere"}) {
        BackgroundRead healthy;
        int applied = 0;
        startRead(healthy, path, applied);
        EXPECT_TRUE(testing::eventually([&] { return applied == 1; })) << path.constData();
    }

    // Once the mount answers again, each read waiting there is served too.
    hanging.release();
    EXPECT_TRUE(testing::eventually([&] { return hungApplied == 40; }));
}

TEST_F(ReadingThreadsTest, AQueuedTaskNoLongerWantedIsLetGoWithoutRunning)
{
    hanging.block("/test-hung");
    for (int i = 0; i < kReadingThreadsPerFileSystem; ++i)
        runOnReadingThread("/test-hung", [hanging = hanging] { hanging.pass("/test-hung"); });
    ASSERT_TRUE(testing::eventually([&] { return hanging.seen() == kReadingThreadsPerFileSystem; }));

    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = held;
    std::atomic<bool> wanted = true;
    std::atomic<bool> ran = false;
    runOnReadingThread("/test-hung/late", [held = std::move(held), &ran] { ran = true; }, [&wanted] { return wanted.load(); });
    wanted = false;
    // Any task queued later looks the queue over.
    std::atomic<bool> healthyRan = false;
    runOnReadingThread("/test-healthy", [&healthyRan] { healthyRan = true; });
    ASSERT_TRUE(testing::eventually([&] { return healthyRan.load(); }));
    EXPECT_TRUE(testing::eventually([&] { return watched.expired(); }));

    hanging.release();
    runEventsFor(100);
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace pelkora
