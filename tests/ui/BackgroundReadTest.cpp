#include "support/Eventually.h"
#include "support/ReadWaits.h"
#include "ui/BackgroundRead.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <future>
#include <memory>

namespace pelkora {
namespace {

// A read that tells when it begins, waits for go and hands back an apply
// that records its name. Once its task on the reading thread is over, what
// it captured goes, and with it the promise of ended: its result, if kept,
// is posted by then.
struct TestRead {
    explicit TestRead(const char *readName) : name(readName) {}

    struct Ended {
        std::promise<void> promise;
        ~Ended() { promise.set_value(); }
    };

    BackgroundRead::Read read(std::vector<std::string> &applied)
    {
        auto ended = std::make_shared<Ended>();
        endedFuture = ended->promise.get_future();
        return [this, ended, &applied](const BackgroundRead::StillWanted &) -> BackgroundRead::Apply {
            begun.set_value();
            go.get_future().wait();
            return [this, &applied] { applied.emplace_back(name); };
        };
    }

    const char *name;
    std::promise<void> begun;
    std::promise<void> go;
    std::future<void> endedFuture;
};

TEST(BackgroundRead, AnOlderReadEndingBeforeTheNewerResultIsAppliedIsNeverApplied)
{
    // Every result goes through the event loop, so the newer one waits there.
    BackgroundRead::setWaits({std::chrono::milliseconds(0), std::chrono::milliseconds(0), false});
    std::vector<std::string> applied;
    BackgroundRead reads;
    TestRead older("older");
    TestRead newer("newer");
    std::future<void> olderBegun = older.begun.get_future();

    reads.start(older.read(applied));
    olderBegun.wait();
    reads.start(newer.read(applied));
    newer.go.set_value();
    newer.endedFuture.wait();
    // The newer result is posted, not applied, when the older read ends.
    older.go.set_value();
    older.endedFuture.wait();
    QCoreApplication::processEvents();
    EXPECT_EQ(applied, std::vector<std::string>{"newer"});
    EXPECT_FALSE(reads.pending());
    BackgroundRead::setWaits(testing::kWaitsForEveryRead);
}

TEST(BackgroundRead, AReadTooLongToWaitForAndItsFolderAreNotWaitedForThisTurn)
{
    // Long enough that a wait for the held reads would outlast them.
    BackgroundRead::setWaits({std::chrono::seconds(5), std::chrono::seconds(5), false});
    BackgroundRead first;
    BackgroundRead second;
    BackgroundRead elsewhere;
    std::promise<void> go;
    std::shared_future<void> goFuture = go.get_future().share();
    // Each read tells the window not to wait, or not, and then holds until go.
    const auto heldRead = [goFuture](bool tellsTooLong) {
        return [goFuture, tellsTooLong](const BackgroundRead::StillWanted &stillWanted) -> BackgroundRead::Apply {
            if (tellsTooLong)
                stillWanted.tooLongToWaitFor();
            const bool went = goFuture.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
            return [went] { EXPECT_TRUE(went) << "the window waited for a read it needed not wait for"; };
        };
    };
    EXPECT_FALSE(first.start("/large", heldRead(true)));
    EXPECT_FALSE(second.start("/large", heldRead(false)));
    go.set_value();
    // Another folder's read is still waited for, and here shown in place.
    EXPECT_TRUE(elsewhere.start("/small", [](const BackgroundRead::StillWanted &) -> BackgroundRead::Apply {
        return [] {};
    }));
    EXPECT_TRUE(testing::eventually([&] {
        QCoreApplication::processEvents();
        return !first.pending() && !second.pending();
    }));
    BackgroundRead::setWaits(testing::kWaitsForEveryRead);
}

} // namespace
} // namespace pelkora
