#include "platform/linux/InotifyFolderWatch.h"
#include "support/Eventually.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>

#include <cstdio>

namespace pelkora {
namespace {

// Each change of a listing is seen in the folder watched, and only there.
TEST(InotifyFolderWatch, SeesWhatChangesTheListingOfTheFolderWatchedOnly)
{
    testing::TempTree tree;
    tree.file("here/kept.txt");
    tree.file("elsewhere/old.txt");
    InotifyFolderWatch watch;
    int changes = 0;
    watch.watch(tree.path("elsewhere"), [&changes] { ++changes; });
    watch.watch(tree.path("here"), [&changes] { ++changes; });
    ASSERT_TRUE(testing::eventually([&] { return watch.watching(); }));

    const struct {
        const char *what;
        std::function<void()> change;
    } steps[] = {
        {"made", [&] { tree.file("here/new.txt"); }},
        {"renamed", [&] { ASSERT_EQ(std::rename(tree.path("here/new.txt").constData(), tree.path("here/renamed.txt").constData()), 0); }},
        // A download's finishing move, and a move out to another folder.
        {"moved in", [&] { ASSERT_EQ(std::rename(tree.path("elsewhere/old.txt").constData(), tree.path("here/moved.txt").constData()), 0); }},
        {"moved out", [&] { ASSERT_EQ(std::rename(tree.path("here/moved.txt").constData(), tree.path("elsewhere/back.txt").constData()), 0); }},
        {"made read-only", [&] { tree.chmod("here/kept.txt", 0444); }},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(QFile::decodeName(tree.path("here/renamed.txt")))); }},
    };
    for (const auto &step : steps) {
        const int before = changes;
        step.change();
        EXPECT_TRUE(testing::eventually([&] { return changes > before; })) << step.what;
    }

    // The folder watched before is no longer watched.
    const int before = changes;
    tree.file("elsewhere/unseen.txt");
    QDeadlineTimer quiet(200);
    while (!quiet.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(changes, before);
}

} // namespace
} // namespace pelkora
