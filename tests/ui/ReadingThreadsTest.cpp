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

TEST_F(ReadingThreadsTest, ManyHungReadsLeaveEveryOtherPlaceServed)
{
    struct Case {
        const char *what;
        bool manyFolders;  // of the hung reads, else all in one
        int begun;         // hung reads that ever begin
        std::vector<QByteArray> served;
    };
    const Case cases[] = {
        {"one hung folder", false, kReadingThreadsPerFolder, {"/test-hung/other", "/test-healthy", "/elsewhere"}},
        {"a hung mount", true, kReadingThreadsPerFileSystem, {"/test-healthy/folder", "/elsewhere"}},
    };
    for (const Case &c : cases) {
        hanging.block("/test-hung/hung");
        const int seenBefore = hanging.seen();
        std::vector<std::unique_ptr<BackgroundRead>> hungReads;
        int hungApplied = 0;
        for (int i = 0; i < 40; ++i) {
            hungReads.push_back(std::make_unique<BackgroundRead>());
            startRead(*hungReads.back(), "/test-hung/hung" + (c.manyFolders ? QByteArray::number(i) : ""), hungApplied);
        }
        // Only a few of them ever begin while it hangs.
        ASSERT_TRUE(testing::eventually([&] { return hanging.seen() == seenBefore + c.begun; })) << c.what;
        runEventsFor(100);
        EXPECT_EQ(hanging.seen(), seenBefore + c.begun) << c.what;

        for (const QByteArray &folder : c.served) {
            BackgroundRead other;
            int applied = 0;
            startRead(other, folder, applied);
            EXPECT_TRUE(testing::eventually([&] { return applied == 1; })) << c.what << " " << folder.constData();
        }

        // Once it answers again, each read waiting there is served too.
        hanging.release();
        EXPECT_TRUE(testing::eventually([&] { return hungApplied == 40; })) << c.what;
    }
}

TEST_F(ReadingThreadsTest, AQueuedTaskNoLongerWantedIsLetGoWithoutRunning)
{
    hanging.block("/test-hung");
    for (int i = 0; i < kReadingThreadsPerFolder; ++i)
        runOnReadingThread("/test-hung", [hanging = hanging] { hanging.pass("/test-hung"); });
    ASSERT_TRUE(testing::eventually([&] { return hanging.seen() == kReadingThreadsPerFolder; }));

    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = held;
    std::atomic<bool> wanted = true;
    std::atomic<bool> ran = false;
    runOnReadingThread("/test-hung", [held = std::move(held), &ran] { ran = true; }, [&wanted] { return wanted.load(); });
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
