#include "prefs/PreferencesWindow.h"
#include "support/Eventually.h"
#include "support/ProgramFixture.h"
#include "ui/PathPanel.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QPlainTextEdit>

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
    // Once for the file list, once for the directory list.
    EXPECT_EQ(reads(), before + 2);
    tree.file("last.txt");
    // The last change shows a second later, in one more re-read.
    ASSERT_TRUE(testing::eventually([&] { return reads() == before + 4; }));
    EXPECT_EQ(rowOf(main().fleCurrent, "last.txt"), 2);
    waitForQuiet();
    EXPECT_EQ(reads(), before + 4);
}

} // namespace
} // namespace pelkora
