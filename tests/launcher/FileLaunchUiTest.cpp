/*
 * Checks how files are handed to the shell by double-click, Return or the file menu's entry 0,
 * from the single and the multiple list. The shell fake records each path and gives back a
 * scripted number, which decides whether a message appears and whether the window ends up
 * minimised. A value above 32 counts as success, 31 means no application, and other values are
 * reported as error codes. One file opens without a question; executing several marked files asks
 * once, then goes through them in list order.
 */
#include "launcher/LauncherFixture.h"
#include "platform/linux/PosixCurrentDirectory.h"
#include "ui/DirectoryListView.h"
#include "ui/PathPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>

#include <unistd.h>

namespace pelkora {
namespace {

using testing::errorCodeBox;
using testing::executeFailureBox;
using testing::noApplicationBox;
using testing::questionBox;

class FileLaunchUiTest : public testing::LauncherFixture {
protected:
    void makeTree() override
    {
        for (const char *name : {"a.txt", "b.txt", "c.txt", "letter.txt"})
            tree.file(name, "text\n");
        // An empty folder that two tests switch to and then remove, to launch from a directory
        // that no longer exists.
        tree.folder("docs");
    }

    void doubleClickFile(const QByteArray &name)
    {
        testing::doubleClickRow(main().fleCurrent, rowOf(main().fleCurrent, name));
    }

    // Fires the menu entry without choosing a row first, so it acts on whatever the test has left
    // chosen, possibly nothing.
    void execute() { main().mnuFileItem[0]->trigger(); }
};

TEST_F(FileLaunchUiTest, DoubleClickOpensTheFileFromTheDirectoryListsFolder)
{
    // Starting from another directory proves that the launch itself moves the program into the
    // listed folder, as checked below.
    ASSERT_EQ(::chdir("/"), 0);
    doubleClickFile("letter.txt");
    EXPECT_EQ(fakes.shell.launched, (std::vector<QByteArray>{tree.path("letter.txt")}));
    EXPECT_EQ(main().pnlPath->caption(), text(tree.path("letter.txt")));
    EXPECT_EQ(currentWorkingDirectory(), tree.path());
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(windowLog->changes, (std::vector<QString>{"minimised"}));
}

TEST_F(FileLaunchUiTest, ShellResultsAreJudged)
{
    struct Case {
        int result;
        bool minimise;
        std::vector<MessageRequest> boxes;
        std::vector<QString> changes;
    };
    // 33 and 32 sit on either side of the success limit: 33 gives no box, 32 gives an error box.
    // Only 31 brings a minimised window back, and with minimising off the window state does not
    // change.
    const Case cases[] = {
        {42, true, {}, {"minimised"}},
        {33, true, {}, {"minimised"}},
        {31, true, {noApplicationBox()}, {"minimised", "normal"}},
        {31, false, {noApplicationBox()}, {}},
        // Any other result of 32 or less is an error code; the window stays minimised.
        {32, true, {errorCodeBox(32)}, {"minimised"}},
        {2, true, {errorCodeBox(2)}, {"minimised"}},
        {0, false, {errorCodeBox(0)}, {}},
    };
    for (const Case &c : cases) {
        // A case may leave the window minimised, and minimising it again would log nothing. It is
        // restored before the log is cleared, so that the restoring itself is not counted.
        main().showNormal();
        main().chkMinimise->setChecked(c.minimise);
        shown().clear();
        windowLog->changes.clear();
        fakes.shell.result = c.result;
        doubleClickFile("a.txt");
        EXPECT_EQ(shown(), c.boxes) << c.result;
        EXPECT_EQ(windowLog->changes, c.changes) << c.result;
    }
}

TEST_F(FileLaunchUiTest, ExecuteBeforeAnyClickOpensTheDirectoryOfTheSingleList)
{
    main().chkMinimise->setChecked(false);
    execute();
    // No file chosen: the directory and a "/" go to the shell unchanged.
    EXPECT_EQ(fakes.shell.launched, (std::vector<QByteArray>{tree.path() + "/"}));
    EXPECT_EQ(main().pnlPath->caption(), text(tree.path() + "/"));
}

TEST_F(FileLaunchUiTest, SingleLaunchInAVanishedDirectoryFailsAndLeavesTheWindow)
{
    // The folder must exist while the list is pointed at it and vanish only afterwards; the launch
    // then meets a directory it cannot enter.
    main().dirCurrent->setPath(tree.path("docs"));
    ASSERT_TRUE(QDir(text(tree.path("docs"))).removeRecursively());
    execute();
    // A single launch gives up before the shell is asked, and so before the window would be
    // minimised. The multiple launch goes on instead.
    EXPECT_TRUE(fakes.shell.launched.empty());
    EXPECT_EQ(shown(), (std::vector<MessageRequest>{executeFailureBox("Pelkora - Applicastion Execution")}));
    EXPECT_TRUE(windowLog->changes.empty());
}

TEST_F(FileLaunchUiTest, MultipleLaunchAsksOnceThenOpensInListOrderAndClearsTheMarks)
{
    useMultipleSelection();
    selectFiles({"c.txt", "a.txt", "letter.txt"});
    // The results are used up in launch order, which is list order and not marking order: a.txt
    // gets 42, c.txt gets 31 and letter.txt gets 42.
    fakes.shell.results = {42, 31, 42};
    execute();
    EXPECT_EQ(shown(), (std::vector<MessageRequest>{
                           questionBox(QStringLiteral("Do you really wish to execute all 3 programs")),
                           noApplicationBox()}));
    EXPECT_EQ(fakes.shell.launched,
              (std::vector<QByteArray>{tree.path("a.txt"), tree.path("c.txt"), tree.path("letter.txt")}));
    // Minimised after each file, brought back by the message about c.txt.
    EXPECT_EQ(windowLog->changes, (std::vector<QString>{"minimised", "normal", "minimised"}));
    // The caption follows each launch, so it ends on the last file.
    EXPECT_EQ(main().pnlPath->caption(), text(tree.path("letter.txt")));
    EXPECT_TRUE(selectedFiles().empty());
}

TEST_F(FileLaunchUiTest, MultipleLaunchAnsweredNoChangesNothing)
{
    useMultipleSelection();
    selectFiles({"a.txt", "b.txt"});
    fakes.messages.answers = {MessageAnswer::No};
    execute();
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_TRUE(fakes.shell.launched.empty());
    // Refusing keeps the marks, so the user can change the selection and try again.
    EXPECT_EQ(selectedFiles(), (std::vector<QByteArray>{"a.txt", "b.txt"}));
    EXPECT_TRUE(windowLog->changes.empty());
}

TEST_F(FileLaunchUiTest, DoubleClickOnTheMultipleListOpensOneFileWithoutAQuestion)
{
    useMultipleSelection();
    // An error result, to show that the marks are cleared even when the launch fails.
    fakes.shell.result = 5;
    testing::doubleClickRow(main().fleMultipleCurrent, rowOf(main().fleMultipleCurrent, "b.txt"));
    EXPECT_EQ(fakes.shell.launched, (std::vector<QByteArray>{tree.path("b.txt")}));
    EXPECT_EQ(shown(), (std::vector<MessageRequest>{errorCodeBox(5)}));
    EXPECT_TRUE(selectedFiles().empty());
}

TEST_F(FileLaunchUiTest, ReturnOpensTheChosenFileAsADoubleClickDoes)
{
    // Qt has separate key codes for the main Return key and the keypad's Enter, and both must
    // work. The record is cleared each round so the second key is judged by its own launch.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        fakes.shell.launched.clear();
        FileListView *list = main().fleCurrent;
        testing::clickRow(list, rowOf(list, "b.txt"));
        QTest::keyClick(list, key);
        EXPECT_EQ(fakes.shell.launched, (std::vector<QByteArray>{tree.path("b.txt")})) << key;
    }
    useMultipleSelection();
    fakes.shell.launched.clear();
    testing::clickRow(main().fleMultipleCurrent, rowOf(main().fleMultipleCurrent, "c.txt"));
    QTest::keyClick(main().fleMultipleCurrent, Qt::Key_Return);
    EXPECT_EQ(fakes.shell.launched, (std::vector<QByteArray>{tree.path("c.txt")}));
    EXPECT_TRUE(selectedFiles().empty());
}

TEST_F(FileLaunchUiTest, ReturnWithNoFileChosenOpensNothing)
{
    // The list has the focus but no file was clicked. Return then does nothing, whereas the menu
    // entry opens the directory in the same situation.
    main().fleCurrent->setFocus();
    QTest::keyClick(main().fleCurrent, Qt::Key_Return);
    EXPECT_TRUE(fakes.shell.launched.empty());
    EXPECT_TRUE(shown().empty());
}

TEST_F(FileLaunchUiTest, OnlyTheLeftButtonsDoubleClickOpens)
{
    for (FileListView *list : {main().fleCurrent, main().fleMultipleCurrent}) {
        // Both lists are shown by hand, so that each can take clicks whatever the
        // multiple-selection preference says.
        list->setVisible(true);
        const int row = rowOf(list, "b.txt");
        // A file is chosen beforehand, so a missing launch is due to the button and not to an
        // empty choice.
        testing::clickRow(list, row);
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
            testing::doubleClickRow(list, row, {}, button);
        EXPECT_TRUE(fakes.shell.launched.empty()) << list->objectName().toStdString();
    }
    // The right button's first press opened the editor, once for each list.
    EXPECT_EQ(fakes.commands.started.size(), 2u);
}

TEST_F(FileLaunchUiTest, MultipleLaunchInAVanishedDirectoryReportsAndStillTriesEveryFile)
{
    useMultipleSelection();
    main().dirCurrent->setPath(tree.path("docs"));
    // The files are made after the switch to the folder, so the list is refreshed before they can
    // be marked, and the folder is removed only once they are.
    tree.file("docs/x.txt");
    tree.file("docs/y.txt");
    main().fleMultipleCurrent->refresh();
    selectFiles({"x.txt", "y.txt"});
    ASSERT_TRUE(QDir(text(tree.path("docs"))).removeRecursively());
    fakes.shell.result = 2;
    execute();
    // Four boxes: the question, one failure for the directory, then error code 2 once for each
    // file. The directory is reported a single time, and both full paths still reach the shell.
    EXPECT_EQ(shown(),
              (std::vector<MessageRequest>{questionBox(QStringLiteral("Do you really wish to execute all 2 programs")),
                                           executeFailureBox(), errorCodeBox(2), errorCodeBox(2)}));
    EXPECT_EQ(fakes.shell.launched, (std::vector<QByteArray>{tree.path("docs/x.txt"), tree.path("docs/y.txt")}));
}

} // namespace
} // namespace pelkora
