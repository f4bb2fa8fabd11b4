#include "browser/DecodeTurns.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace pelkora {
namespace {

TEST(DecodeTurns, AtMostTwoDecodesRunAndOneNoLongerWantedNeverBegins)
{
    DecodeTurns turns;
    const auto wanted = [] { return true; };
    auto first = turns.take(wanted);
    auto second = turns.take(wanted);
    ASSERT_TRUE(first && second);

    std::atomic<bool> stillWanted = true;
    std::atomic<bool> given = false;
    std::unique_ptr<DecodeTurns::Turn> third;
    std::thread waiting([&] {
        third = turns.take([&] { return stillWanted.load(); });
        given = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(given);
    first.reset();
    waiting.join();
    EXPECT_TRUE(third);

    // A decode no longer wanted takes no turn, even with one free.
    second.reset();
    EXPECT_FALSE(turns.take([] { return false; }));
    // And one waiting gives up once no longer wanted.
    auto again = turns.take(wanted);
    std::thread abandoned([&] { EXPECT_FALSE(turns.take([&] { return stillWanted.load(); })); });
    stillWanted = false;
    abandoned.join();
}

} // namespace
} // namespace pelkora
