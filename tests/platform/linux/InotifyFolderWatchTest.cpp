/*
 * Exercises the folder watch against real directories and the kernel's inotify. A watch is set up
 * in the background and reports through a callback: Watching once it is in place, Changed for a
 * change in the listing, Ended when the folder is gone or can't be watched. Events arrive only
 * while the Qt event loop runs, so the tests either wait for a condition or pump events for a
 * fixed time to show that nothing comes.
 */
#include "platform/linux/InotifyFolderWatch.h"
#include "support/Eventually.h"
#include "support/FakeServices.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <cstdio>

#include <sys/inotify.h>

namespace pelkora {
namespace {

// Runs for the full time with no early exit, as the absence of an event can only be shown by
// waiting. The 10 ms cap on each round keeps the overrun small.
void runEventsFor(int ms)
{
    const QDeadlineTimer quiet(ms);
    while (!quiet.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Each change of a listing is seen in the folder watched, and only there.
TEST(InotifyFolderWatch, SeesWhatChangesTheListingOfTheFolderWatchedOnly)
{
    testing::TempTree tree;
    tree.file("here/kept.txt");
    tree.file("elsewhere/old.txt");
    InotifyFolderWatch watch;
    int changes = 0;
    // Adds one for Changed and nothing for other events, so the Watching report can't pass for a
    // change.
    const auto count = [&changes](FolderEvent event) { changes += event == FolderEvent::Changed; };
    watch.watch(tree.path("elsewhere"), count);
    // Replaces the watch on `elsewhere`: one object follows one folder at a time.
    watch.watch(tree.path("here"), count);
    // A change made before the watch is in place could go unreported, so the steps must not begin
    // earlier.
    ASSERT_TRUE(testing::eventually([&] { return watch.watching(); }));

    // The order matters, as steps use files left by earlier ones: `new.txt` is made, renamed to
    // `renamed.txt` and removed last, while `old.txt` is moved in as `moved.txt` and then out
    // again.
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
        // One step may cause several events, so the count only has to rise; an exact number would
        // tie the test to how the kernel reports it.
        const int before = changes;
        step.change();
        EXPECT_TRUE(testing::eventually([&] { return changes > before; })) << step.what;
    }

    // The folder watched before is no longer watched.
    const int before = changes;
    tree.file("elsewhere/unseen.txt");
    runEventsFor(200);
    EXPECT_EQ(changes, before);
}

// The watch tells when it is set up, and when the folder it follows is no
// longer at its path.
TEST(InotifyFolderWatch, TellsWhenTheFolderIsWatchedAndWhenItGoes)
{
    struct Case {
        const char *what;
        std::function<void(testing::TempTree &)> change;
    };
    const Case cases[] = {
        {"removed", [](testing::TempTree &tree) { ASSERT_TRUE(QDir(QFile::decodeName(tree.path("here"))).removeRecursively()); }},
        {"moved away", [](testing::TempTree &tree) { ASSERT_EQ(std::rename(tree.path("here").constData(), tree.path("there").constData()), 0); }},
    };
    for (const Case &c : cases) {
        testing::TempTree tree;
        tree.file("here/kept.txt");
        InotifyFolderWatch watch;
        std::vector<FolderEvent> events;
        watch.watch(tree.path("here"), [&events](FolderEvent event) { events.push_back(event); });
        ASSERT_TRUE(testing::eventually([&] { return !events.empty(); })) << c.what;
        // Watching has to come first, so that a listener can rely on the watch before it hears of
        // anything else.
        EXPECT_EQ(events.front(), FolderEvent::Watching) << c.what;
        c.change(tree);
        ASSERT_TRUE(testing::eventually([&] { return events.back() == FolderEvent::Ended; })) << c.what;
        // Nothing more of it is seen.
        events.clear();
        // After the move, `there` is the very directory that was watched. inotify follows the
        // directory and not its path, so a watch not taken down would still report this file.
        tree.file("there/new.txt");
        runEventsFor(100);
        EXPECT_TRUE(events.empty()) << c.what;
    }

    // A file where the folder was is no folder to watch.
    testing::TempTree tree;
    tree.file("plain");
    InotifyFolderWatch watch;
    std::vector<FolderEvent> events;
    watch.watch(tree.path("plain"), [&events](FolderEvent event) { events.push_back(event); });
    ASSERT_TRUE(testing::eventually([&] { return !events.empty(); }));
    // Ended comes alone: Watching must not be announced for a path that is not a directory.
    EXPECT_EQ(events, std::vector<FolderEvent>{FolderEvent::Ended});
}

// A watch set up after a listing began tells a change made between the two,
// and only then.
TEST(InotifyFolderWatch, AChangeBeforeALateWatchIsToldOnceWatching)
{
    testing::TempTree tree;
    tree.file("quiet/old.txt");
    tree.file("busy/old.txt");
    // Puts a clear gap between the first files and the start of the listing, so that the time
    // stamps of `quiet` lie before it.
    runEventsFor(100);
    const auto listingBegan = std::chrono::system_clock::now();
    tree.file("busy/new.txt");
    for (const auto &[folder, expected] :
         {std::pair{"quiet", std::vector<FolderEvent>{FolderEvent::Watching}},
          std::pair{"busy", std::vector<FolderEvent>{FolderEvent::Watching, FolderEvent::Changed}}}) {
        InotifyFolderWatch watch;
        std::vector<FolderEvent> events;
        // The third argument is when the listing began. `quiet` was last changed before that
        // moment and gets Watching alone; `busy` gained a file after it and gets Changed as well,
        // although no inotify event could tell of it.
        watch.watch(tree.path(folder), [&events](FolderEvent event) { events.push_back(event); }, listingBegan);
        ASSERT_TRUE(testing::eventually([&] { return !events.empty(); })) << folder;
        runEventsFor(100);
        // Comparing the whole list fixes the order too, and shows that the early change is told
        // just once.
        EXPECT_EQ(events, expected) << folder;
    }
}

TEST(InotifyFolderWatch, AHungAddHoldsUpOnlyItself)
{
    testing::TempTree tree;
    tree.file("hung/x.txt");
    tree.file("here/kept.txt");
    testing::HangingPaths hanging;
    hanging.block("hung");
    // Stands in for the system call so that one path can hang. The lambda holds a copy of
    // `hanging` while the test calls seen() and release() on the original, so copies have to share
    // their state.
    InotifyFolderWatch watch([hanging](int fd, const char *path, uint32_t mask) {
        hanging.pass(path);
        return ::inotify_add_watch(fd, path, mask);
    });
    int changes = 0;
    watch.watch(tree.path("hung"), [](FolderEvent) {});
    // Goes on only when the first add has really reached the blocked call; otherwise the second
    // watch might overtake it and nothing would be hung.
    ASSERT_TRUE(testing::eventually([&] { return hanging.seen() == 1; }));
    watch.watch(tree.path("here"), [&changes](FolderEvent event) { changes += event == FolderEvent::Changed; });
    ASSERT_TRUE(testing::eventually([&] { return watch.watching(); }));
    tree.file("here/new.txt");
    EXPECT_TRUE(testing::eventually([&] { return changes > 0; }));

    // The hung add ends too late to matter: the folder watched stays.
    hanging.release();
    runEventsFor(100);
    EXPECT_TRUE(watch.watching());
    const int before = changes;
    tree.file("hung/y.txt");
    runEventsFor(100);
    EXPECT_EQ(changes, before);
}

} // namespace
} // namespace pelkora
