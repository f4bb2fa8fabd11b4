/*
 * Merges three versions of the list: ours in memory, the one last seen, and the one now on disk.
 * An entry is identified by path and parameters together; on a match our description stays and the
 * larger launch count wins. The seen list tells a removal of ours from an addition by the other
 * copy, since both look like an entry on disk that we lack.
 */
#include "state/ListingMerge.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

SelectionEntry entry(const char *path, qint16 launches, const char *parameters = "", const char *description = "")
{
    return {QString::fromUtf8(description), path, QString::fromUtf8(parameters), launches};
}

TEST(ListingMerge, KeepsWhatTheOtherCopyAddedAndTheLargerCount)
{
    const struct {
        const char *what;
        // Counts are compared, not added up: ours 7, seen 2 and on disk 3 give 7, not 8.
        std::vector<SelectionEntry> ours, seen, onDisk, expected;
    } cases[] = {
        {"the other added one",
         {entry("/a", 1)}, {}, {entry("/b", 4)}, {entry("/a", 1), entry("/b", 4)}},
        {"both added the same program: one entry, the larger count, our description",
         {entry("/a", 1, "", "ours")}, {}, {entry("/a", 5, "", "theirs")}, {entry("/a", 5, "", "ours")}},
        {"our count is larger",
         {entry("/a", 7)}, {entry("/a", 2)}, {entry("/a", 3)}, {entry("/a", 7)}},
        {"other parameters are another program",
         {entry("/a", 1, "-x")}, {}, {entry("/a", 2, "-y")}, {entry("/a", 1, "-x"), entry("/a", 2, "-y")}},
        {"what we removed stays removed",
         {}, {entry("/gone", 3)}, {entry("/gone", 3), entry("/new", 1)}, {entry("/new", 1)}},
        {"what the other removed we keep",
         {entry("/a", 1)}, {entry("/a", 1)}, {}, {entry("/a", 1)}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(mergeListing(c.ours, c.seen, c.onDisk), c.expected) << c.what;
}

TEST(ListingMerge, StopsAtTheListsLimit)
{
    std::vector<SelectionEntry> ours;
    // One place is left free, so /b takes it and /c is dropped despite its larger count: disk
    // order decides, not launches.
    for (int i = 0; i < SelectionList::kMaxEntries - 1; ++i)
        ours.push_back(entry(QByteArray("/ours/" + QByteArray::number(i)).constData(), 1));
    const std::vector<SelectionEntry> merged = mergeListing(ours, {}, {entry("/b", 1), entry("/c", 9)});
    ASSERT_EQ(merged.size(), size_t(SelectionList::kMaxEntries));
    EXPECT_EQ(merged.back(), entry("/b", 1));
}

} // namespace
} // namespace pelkora
