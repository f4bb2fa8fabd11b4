#include "support/ReadWaits.h"
#include "ui/BackgroundRead.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <future>
#include <memory>

namespace pelkora {
namespace {

// Set when the read that holds it is done with: its task on the reading
// thread has ended, so its result, if any, is posted by then.
struct Done {
    std::promise<void> promise;
    ~Done() { promise.set_value(); }
};

// A read that waits for go, then hands back an apply that records its name.
BackgroundRead::Read readNamed(const char *name, std::shared_future<void> go, std::shared_ptr<Done> done,
                               std::vector<std::string> &applied)
{
    return [name, go, done, &applied](const BackgroundRead::StillWanted &) -> BackgroundRead::Apply {
        go.wait();
        return [name, &applied] { applied.emplace_back(name); };
    };
}

TEST(BackgroundRead, AnOlderReadEndingLateIsNeverApplied)
{
    // Every result goes through the event loop, so the newer one can wait there.
    BackgroundRead::setWaits({std::chrono::milliseconds(0), std::chrono::milliseconds(0), false});
    std::vector<std::string> applied;
    BackgroundRead reads;
    std::promise<void> olderGo;
    auto olderDone = std::make_shared<Done>();
    std::future<void> olderEnded = olderDone->promise.get_future();
    auto newerDone = std::make_shared<Done>();
    std::future<void> newerEnded = newerDone->promise.get_future();
    std::promise<void> now;
    now.set_value();

    reads.start(readNamed("older", olderGo.get_future().share(), std::exchange(olderDone, nullptr), applied));
    reads.start(readNamed("newer", now.get_future().share(), std::exchange(newerDone, nullptr), applied));
    // The newer result waits to be applied while the older read ends.
    newerEnded.wait();
    olderGo.set_value();
    olderEnded.wait();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(applied, std::vector<std::string>{"newer"});
    EXPECT_FALSE(reads.pending());
    BackgroundRead::setWaits(testing::kWaitsForEveryRead);
}

} // namespace
} // namespace pelkora
