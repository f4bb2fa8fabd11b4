/*
 * Exercises the stored programs through the launcher's buttons, menu and list: adding chosen
 * files, clearing entries, showing a path and launching. What Add and Execute act on depends on
 * state().lastListClicked, which a click sets and some tests set by hand. Launches end in fakes
 * that record them: entries without parameters go to the shell, those with parameters to the
 * command runner. Tests then compare the records, the messages shown, and the stored entries with
 * their counts and marks.
 */
#include "launcher/LauncherFixture.h"
#include "platform/linux/PosixCurrentDirectory.h"
#include "ui/PathPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

namespace pelkora {
namespace {

using testing::errorCodeBox;
using testing::executeFailureBox;
using testing::noApplicationBox;

// The unnamed namespace keeps this helper private to its source file, so one of the same name
// elsewhere does not clash.
SelectionEntry entry(const char *description, const QByteArray &path, qint16 count, const char *parameters = "")
{
    return {QString::fromLatin1(description), path, QString::fromLatin1(parameters), count};
}

// Requests are compared whole, so the text must match to the character, including the line feed
// that comes before the carriage return.
MessageRequest fullBox()
{
    return {QStringLiteral("Maximum Number of Applications\n\r    have already been entered"),
            QStringLiteral("Pelkora"), MessageIcon::None, MessageButtons::Ok};
}

// Adds a small file tree and shortcuts for the steps that the tests repeat.
class StoredProgramsUiTest : public testing::LauncherFixture {
protected:
    void makeTree() override
    {
        // One name contains double quotes, which the file system allows but a stored path may not
        // have.
        for (const char *name : {"edit", "one.txt", "two.txt", "three.txt", "say\"hi\".txt"})
            tree.file(name);
        tree.folder("apps");
    }

    void add() { main().cmdAdd->click(); }


    // The entries are identical because only their number matters to the limit.
    void fill(int count)
    {
        std::vector<SelectionEntry> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back(entry("stored", "/bin/stored", 0));
        storeEntries(entries);
    }

    // Sets the last clicked list directly instead of clicking it, since a click would change the
    // marks a test has just made.
    void launch()
    {
        state().lastListClicked = QStringLiteral("Selection");
        main().mnuFileItem[0]->trigger();
    }

    // Follows the stored order, so it checks the counts and the result of the sort together.
    std::vector<qint16> counts()
    {
        std::vector<qint16> values;
        for (const SelectionEntry &e : state().selectionList.entries())
            values.push_back(e.launchCount);
        return values;
    }
};

// The file's path becomes both description and path, with a count of 0. The mark on the old entry
// stays, and the new one becomes selected and current, which then counts as a click on the stored
// list.
TEST_F(StoredProgramsUiTest, AddStoresTheChosenFileAsANewSelectedEntry)
{
    storeEntries({entry("old", "/bin/old", 3)});
    selectStored({0});
    clickFile("edit");
    add();
    ASSERT_EQ(state().selectionList.count(), 2);
    EXPECT_EQ(state().selectionList.at(1), (SelectionEntry{text(tree.path("edit")), tree.path("edit"), QString(), 0}));
    EXPECT_EQ(storedTexts(), (std::vector<QString>{"old", text(tree.path("edit"))}));
    EXPECT_EQ(selectedStored(), (std::vector<int>{0, 1}));
    EXPECT_EQ(main().lstSelection->currentIndex().row(), 1);
    EXPECT_EQ(state().lastListClicked, QStringLiteral("Selection"));
    EXPECT_EQ(main().pnlPath->caption(), text(tree.path("edit")));
}

// Covers both ways to have no file chosen: nothing clicked yet, and the stored list itself clicked
// last.
TEST_F(StoredProgramsUiTest, AddDoesNothingUnlessAFileListWasClickedLast)
{
    add();  // before any click
    storeEntries({entry("old", "/bin/old", 0)});
    testing::clickRow(main().lstSelection, 0);
    add();
    EXPECT_EQ(state().selectionList.count(), 1);
    EXPECT_TRUE(shown().empty());
}

// two.txt is marked before one.txt, yet one.txt is stored first: the order is that of the rows,
// not of the clicks. Files are unmarked once stored.
TEST_F(StoredProgramsUiTest, AddFromTheMultipleListStoresEverySelectedFileInOrder)
{
    useMultipleSelection();
    testing::clickRow(main().fleMultipleCurrent, rowOf(main().fleMultipleCurrent, "two.txt"));
    selectFiles({"one.txt"});
    add();
    ASSERT_EQ(state().selectionList.count(), 2);
    EXPECT_EQ(state().selectionList.at(0).path, tree.path("one.txt"));
    EXPECT_EQ(state().selectionList.at(1).path, tree.path("two.txt"));
    EXPECT_EQ(state().currentFilePath, tree.path("two.txt"));
    EXPECT_TRUE(selectedFiles().empty());
}

// The limit is tested from both sides: a full list refuses a single file, and a list of 99 has
// room for just one of three.
TEST_F(StoredProgramsUiTest, AddStopsAtAHundredEntries)
{
    fill(100);
    clickFile("one.txt");
    add();
    EXPECT_EQ(shown(), (std::vector<MessageRequest>{fullBox()}));
    EXPECT_EQ(state().selectionList.count(), 100);

    // A multiple Add that would pass the limit stores up to it and says so once.
    shown().clear();
    // With 99 stored, one.txt takes index 99 and fills the list. The next file meets the limit, so
    // a single message appears and the two files not stored keep their marks.
    fill(99);
    useMultipleSelection();
    selectFiles({"one.txt", "three.txt", "two.txt"});
    state().lastListClicked = QStringLiteral("Multiple");
    add();
    EXPECT_EQ(state().selectionList.count(), 100);
    EXPECT_EQ(main().lstSelection->model()->rowCount(), 100);
    EXPECT_EQ(state().selectionList.at(99).path, tree.path("one.txt"));
    EXPECT_EQ(shown(), (std::vector<MessageRequest>{fullBox()}));
    EXPECT_EQ(selectedFiles(), (std::vector<QByteArray>{"three.txt", "two.txt"}));
}

// The refusal must leave both the shared list and the widget empty, and the message has to name
// the path so the user knows which file it was.
TEST_F(StoredProgramsUiTest, AddRefusesAPathTheListingFileCannotHold)
{
    clickFile("say\"hi\".txt");
    add();
    EXPECT_EQ(state().selectionList.count(), 0);
    EXPECT_EQ(main().lstSelection->model()->rowCount(), 0);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(shown()[0].text.contains(text(tree.path("say\"hi\".txt"))));
}

TEST_F(StoredProgramsUiTest, ClearRemovesTheSelectedEntriesAndKeepsTheRestInOrder)
{
    storeEntries({entry("A", "/a", 0), entry("B", "/b", 0), entry("C", "/c", 0), entry("D", "/d", 0),
                  entry("E", "/e", 0)});
    // With nothing selected, Clear removes nothing.
    main().cmdClear->click();
    EXPECT_EQ(state().selectionList.count(), 5);
    // Rows 0 and 2 are A and C. Removing A first moves C to row 1, so a removal by the old numbers
    // would take D instead.
    selectStored({0, 2});
    main().cmdClear->click();
    EXPECT_EQ(storedTexts(), (std::vector<QString>{"B", "D", "E"}));
    EXPECT_EQ(state().selectionList.at(1).path, "/d");
    EXPECT_EQ(state().selectionList.count(), 3);
    EXPECT_TRUE(selectedStored().empty());
}

TEST_F(StoredProgramsUiTest, ClickShowsTheEntrysPath)
{
    storeEntries({entry("A", "/bin/a", 1), entry("B", "/bin/b", 0)});
    testing::clickRow(main().lstSelection, 1);
    EXPECT_EQ(state().lastListClicked, QStringLiteral("Selection"));
    EXPECT_EQ(main().pnlPath->caption(), QStringLiteral("/bin/b"));
}

// A plain Qt item view makes an item current when it gains keyboard focus and has none. Here that
// would set the last clicked list and the caption without the user choosing anything.
TEST_F(StoredProgramsUiTest, GainingTheFocusChoosesNoEntry)
{
    storeEntries({entry("A", "/bin/a", 1), entry("B", "/bin/b", 0)});
    main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    const QString caption = main().pnlPath->caption();
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ActiveWindowFocusReason}) {
        // Moves the focus away first, as setting it on a widget that already has it sends no focus
        // event and the later rounds would test nothing.
        main().cmdAdd->setFocus(Qt::OtherFocusReason);
        main().lstSelection->setFocus(reason);
        ASSERT_TRUE(main().lstSelection->hasFocus());
        EXPECT_FALSE(main().lstSelection->currentIndex().isValid()) << reason;
        EXPECT_EQ(state().lastListClicked, QString()) << reason;
        EXPECT_EQ(main().pnlPath->caption(), caption) << reason;
    }
    // A key that moves the current entry is a choice.
    QTest::keyClick(main().lstSelection, Qt::Key_Down);
    EXPECT_EQ(state().lastListClicked, QStringLiteral("Selection"));
}

// The launched entry goes from 3 to 4 and so from row 2 to row 1. The mark must not stay behind on
// row 2, where "three" now stands.
TEST_F(StoredProgramsUiTest, LaunchCountsAndResortsWithoutMovingTheMarks)
{
    storeEntries({entry("five", "/five", 5), entry("three", "/three", 3), entry("launched", "/launched", 3)});
    selectStored({2});
    launch();
    EXPECT_EQ(fakes.shell.launched, (std::vector<QByteArray>{"/launched"}));
    EXPECT_EQ(storedTexts(), (std::vector<QString>{"five", "launched", "three"}));
    EXPECT_EQ(counts(), (std::vector<qint16>{5, 4, 3}));
    EXPECT_EQ(main().pnlPath->caption(), QStringLiteral("/launched"));
    EXPECT_TRUE(selectedStored().empty());
    EXPECT_TRUE(shown().empty());
}

// The two entries take different routes: the one with parameters goes to the command runner, the
// one without to the shell.
TEST_F(StoredProgramsUiTest, EntriesWithParametersStartByTheirPathInTheirOwnDirectory)
{
    const QByteArray tool = tree.path("apps/tool");
    storeEntries({entry("tool", tool, 0, "-x \"a b\" a;touch"), entry("doc", tree.path("one.txt"), 0)});
    // A small process id is a started program like any other.
    fakes.commands.nextPid = 7;
    selectStored({0, 1});
    launch();
    ASSERT_EQ(fakes.commands.started.size(), 1u);
    // Quotes group "a b" into one argument and are dropped, while the semicolon is an ordinary
    // character, because no command shell reads the line.
    EXPECT_EQ(fakes.commands.started[0].arguments, (ProgramArguments{tool, "-x", "a b", "a;touch"}));
    EXPECT_EQ(fakes.commands.started[0].workingDirectory, tree.path("apps"));
    EXPECT_EQ(fakes.shell.launched, (std::vector<QByteArray>{tree.path("one.txt")}));
    EXPECT_EQ(currentWorkingDirectory(), tree.path());
    // Two changes in all: into the program's directory and back again. The document without
    // parameters causes none.
    EXPECT_EQ(fakes.currentDirectory.changes, (std::vector<QByteArray>{tree.path("apps"), tree.path()}));
    EXPECT_TRUE(shown().empty());
}

// A success sits between two failures. 31 gives the message for no application, 42 gives none, and
// 3 gives the box with that error code.
TEST_F(StoredProgramsUiTest, ShellOutcomesAreReportedAsForTheFileLists)
{
    storeEntries({entry("A", "/a", 0), entry("B", "/b", 0), entry("C", "/c", 0)});
    selectStored({0, 1, 2});
    fakes.shell.results = {31, 42, 3};
    launch();
    EXPECT_EQ(shown(), (std::vector<MessageRequest>{noApplicationBox(), errorCodeBox(3)}));
    EXPECT_EQ(windowLog->changes, (std::vector<QString>{"minimised", "normal", "minimised"}));
}

// The four messages come from three entries: "full" cannot raise its count, "gone" fails on its
// directory and again on its start, and "unstartable" fails on its start only. "fine" adds none.
TEST_F(StoredProgramsUiTest, FailuresAreReportedAndTheRunGoesOn)
{
    storeEntries({entry("full", "/full", 32767), entry("gone", tree.path("gone/prog"), 0, "-a"),
                  entry("unstartable", "/nowhere", 0, "-b"), entry("fine", "/fine", 0)});
    selectStored({0, 1, 2, 3});
    main().chkMinimise->setChecked(false);
    fakes.commands.fail = true;
    launch();
    // The count that cannot grow stays; the missing directory and the start
    // that failed are reported; every entry is still tried.
    EXPECT_EQ(shown(), (std::vector<MessageRequest>{executeFailureBox(), executeFailureBox(), executeFailureBox(),
                                                    executeFailureBox()}));
    EXPECT_EQ(fakes.shell.launched, (std::vector<QByteArray>{"/full", "/fine"}));
    // The fake records attempts even when told to fail, so this shows that "gone" was tried
    // despite its missing directory.
    EXPECT_EQ(fakes.commands.started.size(), 2u);
    // A failed start still raises the count; only the one already at the 16-bit maximum stays.
    EXPECT_EQ(counts(), (std::vector<qint16>{32767, 1, 1, 1}));
    EXPECT_TRUE(selectedStored().empty());
}

// Both routes are made to fail: empty parameters lead to the shell, "-x" to the command runner.
// Each must report the failure once.
TEST_F(StoredProgramsUiTest, AnEntryWithAnEmptyPathFailsWithOneMessage)
{
    for (const char *parameters : {"", "-x"}) {
        shown().clear();
        fakes.commands.fail = true;
        fakes.shell.result = 2;
        storeEntries({entry("empty", "", 0, parameters)});
        selectStored({0});
        launch();
        EXPECT_EQ(shown().size(), 1u) << parameters;
    }
}

// The entry marked beforehand runs along with the one under the pointer, in list order, so /a
// comes first although it was marked last.
TEST_F(StoredProgramsUiTest, DoubleClickLaunchesTheSelectedEntries)
{
    storeEntries({entry("A", "/a", 0), entry("B", "/b", 0)});
    selectStored({1});
    // The double-click's first click marks the item it is on.
    testing::doubleClickRow(main().lstSelection, 0);
    EXPECT_EQ(fakes.shell.launched, (std::vector<QByteArray>{"/a", "/b"}));
}

// Both fakes are checked, so a launch by either route would be noticed.
TEST_F(StoredProgramsUiTest, OnlyTheLeftButtonsDoubleClickLaunches)
{
    storeEntries({entry("A", "/a", 0), entry("B", "/b", 0)});
    selectStored({1});
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
        testing::doubleClickRow(main().lstSelection, 0, {}, button);
    EXPECT_TRUE(fakes.shell.launched.empty());
    EXPECT_TRUE(fakes.commands.started.empty());
}

// The last click decides, not the multiple-selection mode: one.txt is still marked but is neither
// launched nor unmarked.
TEST_F(StoredProgramsUiTest, ExecuteAfterAClickOnTheListLaunchesStoredProgramsEvenWithMultipleSelection)
{
    useMultipleSelection();
    selectFiles({"one.txt"});
    storeEntries({entry("A", "/a", 0)});
    testing::clickRow(main().lstSelection, 0);
    main().mnuFileItem[0]->trigger();
    EXPECT_EQ(fakes.shell.launched, (std::vector<QByteArray>{"/a"}));
    EXPECT_EQ(selectedFiles(), (std::vector<QByteArray>{"one.txt"}));
}

} // namespace
} // namespace pelkora
