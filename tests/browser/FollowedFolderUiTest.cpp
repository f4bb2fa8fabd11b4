#include "platform/linux/InotifyFolderWatch.h"
#include "prefs/PreferencesWindow.h"
#include "support/Eventually.h"
#include "support/ProgramFixture.h"
#include "ui/PathPanel.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>

#include <unistd.h>

namespace pelkora {
namespace {

class FollowedFolderUiTest : public testing::ProgramFixture {
protected:
    void makeTree() override
    {
        tree.file("b.txt", "Bee\n");
        tree.file("d.txt", "Dee\n");
        tree.file("docs/inner.txt");
    }

    // What a change on disk must leave as it is.
    struct Choice {
        QByteArray currentFilePath;
        QString lastListClicked;
        QString caption;
        QString preview;
        QByteArray currentItem;
        bool operator==(const Choice &) const = default;
    };
    Choice choice()
    {
        return {state().currentFilePath, state().lastListClicked, main().pnlPath->caption(),
                main().txtDisplay3->toPlainText(), main().fleCurrent->currentItemName()};
    }
    int reads() { return fakes.directoryReader.readsOf(tree.path()); }

    // Runs the event loop past the second in which re-reads wait.
    static void waitForQuiet()
    {
        const QDeadlineTimer quiet(1300);
        while (!quiet.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

TEST_F(FollowedFolderUiTest, AChangeOnDiskShowsAndLeavesTheChoiceAsItIs)
{
    clickFile("d.txt");
    const Choice chosen = choice();
    ASSERT_EQ(chosen.preview, QStringLiteral("Dee\n"));

    tree.file("a.txt");
    tree.folder("new folder");
    fakes.folderWatch.change();
    EXPECT_EQ(names(main().fleCurrent), (std::vector<QByteArray>{"a.txt", "b.txt", "d.txt"}));
    EXPECT_EQ(main().dirCurrent->row(main().dirCurrent->count() - 1).name, "new folder");
    EXPECT_TRUE(choice() == chosen);

    // The file chosen goes: no item is current, and the choice still names it.
    ASSERT_TRUE(QFile::remove(QFile::decodeName(tree.path("d.txt"))));
    fakes.folderWatch.change();
    ASSERT_TRUE(testing::eventually([&] { return main().fleCurrent->count() == 2; }));
    EXPECT_EQ(main().fleCurrent->currentItemName(), QByteArray());
    EXPECT_EQ(state().currentFilePath, chosen.currentFilePath);
    EXPECT_EQ(main().pnlPath->caption(), chosen.caption);
    EXPECT_EQ(main().txtDisplay3->toPlainText(), chosen.preview);
}

TEST_F(FollowedFolderUiTest, TheSelectionStaysWithItsNamesAndTheWatchFollowsTheFolder)
{
    program->preferences().chkMultiSelect->setChecked(true);
    waitForLists();
    FileListView *list = main().fleMultipleCurrent;
    for (const QByteArray name : {"b.txt", "d.txt"})
        testing::clickRow(list, rowOf(list, name), Qt::ControlModifier);
    tree.file("a.txt");
    fakes.folderWatch.change();
    EXPECT_EQ(list->selectedNames(), (std::vector<QByteArray>{"b.txt", "d.txt"}));

    EXPECT_EQ(fakes.folderWatch.watched, tree.path());
    openDirectory("docs");
    EXPECT_EQ(fakes.folderWatch.watched, tree.path("docs"));
}

TEST_F(FollowedFolderUiTest, ABurstOfChangesRereadsAtOnceThenOnceASecond)
{
    const int before = reads();
    for (int i = 0; i < 20; ++i)
        fakes.folderWatch.change();
    // One read for the file list and the directory list.
    EXPECT_EQ(reads(), before + 1);
    tree.file("last.txt");
    // The last change shows a second later, in one more re-read.
    ASSERT_TRUE(testing::eventually([&] { return reads() == before + 2; }));
    EXPECT_EQ(rowOf(main().fleCurrent, "last.txt"), 2);
    waitForQuiet();
    EXPECT_EQ(reads(), before + 2);
}

TEST_F(FollowedFolderUiTest, AFolderThatWentIsLookedForAtOnceThenOnceASecondUntilFound)
{
    const int before = fakes.folderWatch.watches;
    fakes.folderWatch.tell(FolderEvent::Ended);
    EXPECT_EQ(fakes.folderWatch.watches, before + 1);
    EXPECT_EQ(fakes.folderWatch.watched, tree.path());
    // Still not there: the next look waits a second.
    fakes.folderWatch.tell(FolderEvent::Ended);
    EXPECT_EQ(fakes.folderWatch.watches, before + 1);
    QDeadlineTimer second(800);
    while (!second.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(fakes.folderWatch.watches, before + 1);
    ASSERT_TRUE(testing::eventually([&] { return fakes.folderWatch.watches == before + 2; }));

    // Found: what it holds by now shows.
    tree.file("made meanwhile.txt");
    waitForQuiet();
    fakes.folderWatch.tell(FolderEvent::Watching);
    EXPECT_EQ(rowOf(main().fleCurrent, "made meanwhile.txt"), 2);
}

// The real watch, and a real shell that makes the folder shown again.
class RemadeFolderUiTest : public testing::ProgramFixture {
protected:
    void makeTree() override
    {
        tree.file("out/old.txt");
        tree.file("out/old folder/inner.txt");
    }
    Services services() override { return fakes.services(watch); }
    void TearDown() override { program.reset(); }

    InotifyFolderWatch watch;
};

TEST_F(RemadeFolderUiTest, AFolderRemovedAndMadeAgainIsFollowedAgain)
{
    struct Case {
        const char *what;
        const char *script;  // $1 is the folder shown
        std::vector<QByteArray> files;
        const char *lastFolder;  // the last row of the directory list
        bool followed;           // whether what comes there later shows
    };
    const Case cases[] = {
        {"made again", "rm -rf \"$1\" && mkdir \"$1\" && touch \"$1/new.txt\" && mkdir \"$1/new folder\"",
         {"new.txt"}, "new folder", true},
        // As for a folder that is gone: nothing listed under it.
        {"replaced by a file", "rm -rf \"$1\" && echo > \"$1\"", {}, "out", false},
    };
    const QByteArray out = tree.path("out");
    DirectoryListView *dirs = main().dirCurrent;
    for (const Case &c : cases) {
        ::unlink(out.constData());
        tree.file("out/old.txt");
        dirs->refresh();
        waitForLists();
        openDirectory("out");
        waitForLists();
        ASSERT_TRUE(testing::eventually([&] { return watch.watching(); })) << c.what;

        ASSERT_EQ(QProcess::execute(QStringLiteral("sh"),
                                    {QStringLiteral("-c"), QString::fromUtf8(c.script), QStringLiteral("sh"), QFile::decodeName(out)}),
                  0);
        EXPECT_TRUE(testing::eventually([&] {
            return names(main().fleCurrent) == c.files && dirs->row(dirs->count() - 1).name == c.lastFolder;
        })) << c.what;
        EXPECT_EQ(dirs->path(), out) << c.what;
        if (c.followed) {
            tree.file("out/later.txt");
            EXPECT_TRUE(testing::eventually([&] { return main().fleCurrent->count() == 2; })) << c.what;
            ASSERT_TRUE(QDir(QFile::decodeName(out)).removeRecursively());
        }

        // Back to the folder above, for the next case.
        dirs->setPath(tree.path());
        waitForLists();
    }
}

// More files and folders than the lists show at once.
class CrowdedFolderUiTest : public FollowedFolderUiTest {
protected:
    void makeTree() override
    {
        for (int i = 10; i < 90; ++i) {
            tree.file("file " + QByteArray::number(i) + ".txt");
            tree.folder("folder " + QByteArray::number(i));
        }
    }

    // Where a list stands: the row at its top and its current row.
    struct Place {
        int top;
        int currentRow;
        bool operator==(const Place &) const = default;
        friend std::ostream &operator<<(std::ostream &out, const Place &p)
        {
            return out << "top row " << p.top << ", current row " << p.currentRow;
        }
    };
    static Place placeOf(const QAbstractItemView *list)
    {
        return {list->indexAt(QPoint(4, 4)).row(), list->currentIndex().row()};
    }
    static void scrollToTheEnd(QAbstractItemView *list)
    {
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    }

    // A file and a folder come after the last rows, and a file is touched.
    void changeOnDisk()
    {
        tree.file("file 95.txt");
        tree.folder("folder 95");
        tree.file("file 20.txt", "touched");
        fakes.folderWatch.change();
        waitForLists();
    }
};

// The user scrolled away from the chosen row: a re-read leaves each list
// where it stands, with the same current row.
TEST_F(CrowdedFolderUiTest, AReReadNeverMovesTheLists)
{
    clickFile("file 11.txt");
    const Choice chosen = choice();
    const std::vector<QAbstractItemView *> lists{main().fleCurrent, main().dirCurrent};
    for (QAbstractItemView *list : lists)
        scrollToTheEnd(list);
    std::vector<Place> places;
    for (QAbstractItemView *list : lists) {
        places.push_back(placeOf(list));
        ASSERT_GT(places.back().top, 40) << list->objectName().toStdString();
    }

    changeOnDisk();
    for (size_t i = 0; i < lists.size(); ++i)
        EXPECT_EQ(placeOf(lists[i]), places[i]) << lists[i]->objectName().toStdString();
    EXPECT_TRUE(choice() == chosen);
}

TEST_F(CrowdedFolderUiTest, AReReadNeverMovesTheMultipleSelectionList)
{
    program->preferences().chkMultiSelect->setChecked(true);
    waitForLists();
    FileListView *list = main().fleMultipleCurrent;
    for (const QByteArray name : {"file 11.txt", "file 13.txt"})
        testing::clickRow(list, rowOf(list, name), Qt::ControlModifier);
    scrollToTheEnd(list);
    const Place place = placeOf(list);
    ASSERT_GT(place.top, 40);

    changeOnDisk();
    EXPECT_EQ(placeOf(list), place);
    EXPECT_EQ(list->selectedNames(), (std::vector<QByteArray>{"file 11.txt", "file 13.txt"}));
}

} // namespace
} // namespace pelkora
