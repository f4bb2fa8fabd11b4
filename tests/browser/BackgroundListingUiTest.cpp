#include "app/Configuration.h"
#include "prefs/PreferencesWindow.h"
#include "state/ListingFormat.h"
#include "support/Eventually.h"
#include "support/ProgramFixture.h"
#include "support/ReadWaits.h"
#include "ui/PathPanel.h"

#include <QCheckBox>
#include <QFile>
#include <QSettings>
#include <QTimer>

#include <functional>

namespace pelkora {
namespace {

// The lists read through the fake reader, which can hold a folder back as a
// hung mount does.
class BackgroundListingUiTest : public testing::ProgramFixture {
protected:
    void makeTree() override
    {
        tree.file("top.txt");
        tree.file("b.txt");
        tree.file("slow/deep.txt");
        tree.file("slow/inner/x.txt");
    }

    void TearDown() override
    {
        // Let every reading thread end before the fakes go.
        fakes.directoryReader.release();
        ASSERT_TRUE(testing::eventually([&] { return fakes.directoryReader.unfinished() == 0; }));
    }

    // Waits until count reads are held, so that they truly are.
    void waitForHeldReads(int count) { ASSERT_TRUE(testing::eventually([&] { return fakes.directoryReader.unfinished() == count; })); }

    // The folders the directory list shows under its path.
    std::vector<QByteArray> subfolders()
    {
        std::vector<QByteArray> shown;
        for (int row = 0; row < main().dirCurrent->count(); ++row) {
            if (!main().dirCurrent->row(row).open)
                shown.push_back(main().dirCurrent->row(row).name);
        }
        return shown;
    }

    testing::ProgramReadWaits programWaits;
};

// Stored file types, which the file list in use takes at start-up.
class StoredFileTypesStart : public BackgroundListingUiTest {
protected:
    void makeTree() override
    {
        BackgroundListingUiTest::makeTree();
        QFile listing(Configuration::listingFilePath(fakes.config.path()));
        ASSERT_TRUE(listing.open(QIODevice::WriteOnly));
        listing.write(freshListingBytes());
        listing.close();
        QSettings settings(Configuration::settingsFilePath(fakes.config.path()), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Settings/File Types"), QStringLiteral("top.*"));
    }
};

// One read of the start folder, with the stored file types, serves the
// file list in use and the directory list; the other file list reads it
// when it is shown.
TEST_F(StoredFileTypesStart, ReadsTheStartFolderOnceForBothLists)
{
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(names(main().fleCurrent), (std::vector<QByteArray>{"top.txt"}));
    EXPECT_EQ(subfolders(), (std::vector<QByteArray>{"slow"}));
    EXPECT_EQ(fakes.directoryReader.readsOf(tree.path()), 1);
}

// Entering a folder, a change on disk and showing hidden files each read
// the folder once for both lists.
TEST_F(BackgroundListingUiTest, EachChangeReadsTheFolderOnceForBothLists)
{
    tree.folder("slow/.config");
    struct Case {
        const char *what;
        std::function<void()> change;
        std::vector<QByteArray> subfolders;
    };
    const Case cases[] = {
        {"entered", [this] { openDirectory("slow"); }, {"inner"}},
        {"changed on disk",
         [this] {
             tree.folder("slow/later");
             fakes.folderWatch.change();
         },
         {"inner", "later"}},
        {"hidden files shown", [this] { main().chkFileDisplayOptions[4]->setChecked(true); },
         {".config", "inner", "later"}},
    };
    const QByteArray slow = tree.path("slow");
    for (const Case &c : cases) {
        const int before = fakes.directoryReader.readsOf(slow);
        c.change();
        ASSERT_TRUE(testing::eventually([&] { return subfolders() == c.subfolders; })) << c.what;
        waitForLists();
        EXPECT_EQ(names(main().fleCurrent), (std::vector<QByteArray>{"deep.txt"})) << c.what;
        EXPECT_EQ(fakes.directoryReader.readsOf(slow), before + 1) << c.what;
    }
}

TEST_F(BackgroundListingUiTest, AHungFolderLeavesTheWindowAnsweringAndQuitting)
{
    fakes.directoryReader.block("slow");
    openDirectory("slow");
    // One read for both lists.
    waitForHeldReads(1);
    // The folder is taken at once; no names of the folder left show meanwhile.
    EXPECT_EQ(main().dirCurrent->path(), tree.path("slow"));
    EXPECT_TRUE(subfolders().empty());
    EXPECT_EQ(main().dirCurrent->currentIndex().row(), main().dirCurrent->count() - 1);
    EXPECT_EQ(state().currentFilePath, tree.path("slow"));
    EXPECT_EQ(main().fleCurrent->count(), 0);
    EXPECT_TRUE(main().fleCurrent->reading());

    bool fired = false;
    QTimer::singleShot(10, main().fleCurrent, [&fired] { fired = true; });
    ASSERT_TRUE(testing::eventually([&] { return fired; }));
    QTest::keyClick(main().fleCurrent, Qt::Key_Escape);
    EXPECT_EQ(endCount, 1);
    // Were a reading thread joined, this would never return.
    program.reset();
    EXPECT_EQ(fakes.directoryReader.unfinished(), 1);
}

TEST_F(BackgroundListingUiTest, AFolderEnteredIsWatchedOnceItsFilesShow)
{
    fakes.directoryReader.block("slow");
    const auto entered = std::chrono::system_clock::now();
    openDirectory("slow");
    waitForHeldReads(1);
    EXPECT_EQ(fakes.folderWatch.watched, QByteArray());
    fakes.directoryReader.release();
    ASSERT_TRUE(testing::eventually([&] { return !main().fleCurrent->reading(); }));
    EXPECT_EQ(fakes.folderWatch.watched, tree.path("slow"));
    // What changed while it was read is asked for from when it was entered.
    ASSERT_TRUE(fakes.folderWatch.watchedSince);
    EXPECT_GE(*fakes.folderWatch.watchedSince, entered);
    EXPECT_LE(*fakes.folderWatch.watchedSince, entered + std::chrono::seconds(1));
}

// The start folder held back as a hung mount holds it: no watch until its files show.
class HeldStartTest : public BackgroundListingUiTest {
protected:
    void SetUp() override {}
};

TEST_F(HeldStartTest, TheStartFolderIsWatchedOnceItsFilesShow)
{
    makeTree();
    fakes.directoryReader.block(tree.path());
    const auto started = std::chrono::system_clock::now();
    makeProgram();
    program->startUp();
    waitForHeldReads(1);
    EXPECT_EQ(fakes.folderWatch.watched, QByteArray());
    fakes.directoryReader.release();
    waitForLists();
    EXPECT_EQ(fakes.folderWatch.watched, tree.path());
    ASSERT_TRUE(fakes.folderWatch.watchedSince);
    EXPECT_GE(*fakes.folderWatch.watchedSince, started);
    EXPECT_LE(*fakes.folderWatch.watchedSince, started + std::chrono::seconds(5));
}

TEST_F(BackgroundListingUiTest, AReadEndingLateShowsAndANewerReadDropsIt)
{
    fakes.directoryReader.block("slow");
    openDirectory("slow");
    waitForHeldReads(1);
    fakes.directoryReader.release();
    ASSERT_TRUE(testing::eventually([&] { return names(main().fleCurrent) == (std::vector<QByteArray>{"deep.txt"}); }));
    ASSERT_TRUE(testing::eventually([&] { return main().dirCurrent->count() == main().dirCurrent->currentIndex().row() + 2; }));
    EXPECT_EQ(main().dirCurrent->row(main().dirCurrent->count() - 1).name, "inner");

    // Held again, then left for the folder above before the read ends.
    fakes.directoryReader.block("slow");
    main().fleCurrent->refresh();
    waitForHeldReads(1);
    main().dirCurrent->setPath(tree.path());
    ASSERT_TRUE(testing::eventually(
        [&] { return names(main().fleCurrent) == std::vector<QByteArray>{"b.txt", "top.txt"}; }));
    fakes.directoryReader.release();
    ASSERT_TRUE(testing::eventually([&] { return fakes.directoryReader.unfinished() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(names(main().fleCurrent), (std::vector<QByteArray>{"b.txt", "top.txt"}));
}

TEST_F(BackgroundListingUiTest, AVolumePickedOnAHungMountIsDroppedByTheNextFolderChosen)
{
    fakes.volumes.points = {"/", tree.path("slow")};
    main().drvCurrent->reloadVolumes();
    ASSERT_EQ(main().drvCurrent->count(), 2);
    fakes.directoryReader.block("slow");
    main().drvCurrent->chooseVolume(1);
    waitForHeldReads(1);
    EXPECT_EQ(main().dirCurrent->path(), tree.path());

    openDirectory("/");
    fakes.directoryReader.release();
    ASSERT_TRUE(testing::eventually([&] { return fakes.directoryReader.unfinished() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(main().dirCurrent->path(), "/");
    EXPECT_EQ(main().drvCurrent->currentVolume(), "/");
}

// What a switch of file lists chooses is the same whether its read ends at
// once or late: the choice waits for the read.
TEST_F(BackgroundListingUiTest, ASwitchChoosesItsFileOnceTheListIsRead)
{
    struct Seen {
        QByteArray currentFilePath;
        QString lastListClicked;
        QString caption;
        bool operator==(const Seen &) const = default;
    };
    const auto switchToMultiple = [this](bool hold) {
        program->preferences().chkMultiSelect->setChecked(false);
        waitForLists();
        clickFile("top.txt");
        if (hold)
            fakes.directoryReader.block(tree.path());
        // The box's change switches the lists.
        program->preferences().chkMultiSelect->setChecked(true);
        if (hold) {
            waitForHeldReads(1);
            // Nothing chosen yet: the path is the folder's.
            EXPECT_EQ(state().currentFilePath, tree.path());
            EXPECT_EQ(state().lastListClicked, QStringLiteral("Single"));
            fakes.directoryReader.release();
        }
        waitForLists();
        return Seen{state().currentFilePath, state().lastListClicked, main().pnlPath->caption()};
    };
    const Seen atOnce = switchToMultiple(false);
    EXPECT_EQ(atOnce.lastListClicked, QStringLiteral("Multiple"));
    EXPECT_TRUE(switchToMultiple(true) == atOnce);
}

} // namespace
} // namespace pelkora
