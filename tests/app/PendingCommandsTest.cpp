// Each command whose disk step hangs: the window answers while it waits,
// a quit then ends the program and nothing of the step applies, and once the
// disk answers the result applies as if it never waited.
#include "app/Configuration.h"
#include "app/MainWindow.h"
#include "fileops/NewFileDialog.h"
#include "fileops/RenameDialog.h"
#include "launcher/Launcher.h"
#include "prefs/PreferencesWindow.h"
#include "ui/FileListView.h"
#include "support/ModalDriver.h"
#include "support/ProgramFixture.h"
#include "support/ReadWaits.h"
#include "ui/CommandQueue.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <sys/stat.h>

namespace pelkora {
namespace {

// Asks the disk directly and not through the fakes, so it answers even while their calls are held.
// lstat does not follow links, so a link whose target is gone still exists.
bool exists(const QByteArray &path)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}

// Declared ahead because PendingCommand names the fixture in its function types, while the fixture
// in turn takes a PendingCommand as its parameter.
class PendingCommandsTest;

// How the wait ends: the user quits while the call is held, or the disk answers.
enum class Then { Quit, Answer };

// A command whose first disk call hangs. start() hangs that call, starts
// the command and runs whilePending once the command waits for the disk.
struct PendingCommand {
    // Also becomes part of the test's name, so it has to be unique in the table.
    const char *name;
    std::function<void(PendingCommandsTest &, const std::function<void()> &whilePending)> start;
    // Whether the command's result shows.
    std::function<bool(PendingCommandsTest &)> applied;
};

// GoogleTest finds this by its name and argument type, and then prints the command's name in
// messages instead of the bytes of the struct.
void PrintTo(const PendingCommand &command, std::ostream *out)
{
    *out << command.name;
}

// Serves both the table-driven test and the single tests further down. The single ones have no
// parameter, and GetParam() fails there, so the shared methods take the command and the ending as
// arguments.
class PendingCommandsTest : public testing::ProgramFixture,
                            public ::testing::WithParamInterface<std::tuple<PendingCommand, Then>> {
public:
    // For the table of commands.
    using ProgramFixture::browser;
    using ProgramFixture::clickFile;
    using ProgramFixture::fakes;
    using ProgramFixture::main;
    using ProgramFixture::program;
    using ProgramFixture::rowOf;
    using ProgramFixture::state;
    using ProgramFixture::tree;

    void makeTree() override
    {
        tree.file("a.txt", "A");
        tree.file("b.txt", "B");
        tree.file("docs/inner.txt");
    }

    // Runs even when a test stopped at a failed ASSERT, so calls it left held are let go before
    // the fixture's members are destroyed.
    void TearDown() override { releaseEverything(); }

    // Lets go of all four fakes before waiting for any, because a command may go on from one fake
    // to the next and would hang again there. Once this returns the calls have ended, but their
    // results may not have reached the window yet, so callers that expect a result still have to
    // wait for it.
    void releaseEverything()
    {
        for (testing::HeldCalls *calls : {&fakes.files.calls, &fakes.currentDirectory.calls, &fakes.shell.calls,
                                          &fakes.commands.calls})
            calls->release();
        ASSERT_TRUE(testing::eventually([&] {
            return fakes.files.calls.unfinished() == 0 && fakes.currentDirectory.calls.unfinished() == 0
                   && fakes.shell.calls.unfinished() == 0 && fakes.commands.calls.unfinished() == 0;
        }));
    }

    // The window's thread goes on: a timer fires, and the pointer is busy.
    void expectAnswering()
    {
        // The timer can fire only if the window's event loop runs. A disk step made in the
        // window's own thread would be stuck in the held call instead.
        bool fired = false;
        QTimer::singleShot(10, main().fleCurrent, [&fired] { fired = true; });
        EXPECT_TRUE(testing::eventually([&] { return fired; }));
        // Null means that no override is set, so it is tested before the shape is read. The tests
        // also take null as the sign that no command is under way.
        const QCursor *pointer = QGuiApplication::overrideCursor();
        EXPECT_TRUE(pointer && pointer->shape() == Qt::BusyCursor);
    }

    // While the step waits: nothing applied; then the quit or the answer.
    void whilePending(const PendingCommand &command, Then then)
    {
        expectAnswering();
        // Without this check, a result that was there from the start would make the later wait
        // pass.
        EXPECT_FALSE(command.applied(*this));
        if (then == Then::Quit) {
            // Counted rather than expected to be zero, as a command such as Delete has already
            // asked its question by now.
            const size_t boxes = shown().size();
            program->quitProgram();
            // Checked while the call is still held: the quit has to end the program and write the
            // settings without waiting for the disk.
            EXPECT_EQ(endCount, 1);
            EXPECT_TRUE(QFile::exists(Configuration::settingsFilePath(fakes.config.path())));
            // The answer comes only after the quit, so it reaches a program that has already ended
            // and must be dropped.
            releaseEverything();
            // Long enough for a result that would apply.
            bool waited = false;
            QTimer::singleShot(100, main().fleCurrent, [&waited] { waited = true; });
            EXPECT_TRUE(testing::eventually([&] { return waited; }));
            EXPECT_FALSE(command.applied(*this));
            EXPECT_EQ(shown().size(), boxes);
        } else {
            releaseEverything();
            EXPECT_TRUE(testing::eventually([&] { return command.applied(*this); }));
        }
        // Whichever way the wait ended, the busy pointer has to be gone. One left behind would
        // also mislead the tests that follow.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    std::vector<QByteArray> fileNames() { return names(main().fleCurrent); }
    // No command under way: what its steps recorded in the fakes is there to read.
    static bool commandsDone() { return QGuiApplication::overrideCursor() == nullptr; }
    // Looks at the last box alone, so earlier questions do not matter. The test for empty comes
    // first because back() needs at least one element.
    bool failedWith(const QString &text) { return !shown().empty() && shown().back().text == text; }
    static bool lists(const std::vector<QByteArray> &names, const QByteArray &name)
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    testing::ProgramReadWaits programWaits;
};

// Each start holds the fake's calls before it sets off the command, and calls whilePending with
// the call still held. The second function is asked both before and after the answer, so it has to
// be false until the whole result is there. For the deletes that means the file is gone from the
// disk and from the list, as the disk alone changes earlier.
const PendingCommand kCommands[] = {
    {"Delete",
     [](PendingCommandsTest &t, const std::function<void()> &whilePending) {
         t.clickFile("b.txt");
         t.fakes.files.calls.block(t.tree.path());
         t.main().mnuDeleteFile->trigger();
         whilePending();
     },
     [](PendingCommandsTest &t) { return !exists(t.tree.path("b.txt")) && !t.lists(t.fileNames(), "b.txt"); }},
    {"Delete to the Trash",
     [](PendingCommandsTest &t, const std::function<void()> &whilePending) {
         // With this box ticked the file goes to the Trash. The result looks the same from here,
         // since the file leaves the folder either way.
         t.program->preferences().chkMoveToTrash->setChecked(true);
         t.clickFile("b.txt");
         t.fakes.files.calls.block(t.tree.path());
         t.main().mnuDeleteFile->trigger();
         whilePending();
     },
     [](PendingCommandsTest &t) { return !exists(t.tree.path("b.txt")) && !t.lists(t.fileNames(), "b.txt"); }},
    {"Rename",
     [](PendingCommandsTest &t, const std::function<void()> &whilePending) {
         t.clickFile("a.txt");
         // The rename dialog is modal, so trigger() below returns only after it has closed. The
         // driver therefore has to exist first, and the whole wait takes place inside its step.
         testing::ModalDriver<RenameDialog> driver(t.main(), {[&](RenameDialog &dialog) {
             QTest::keyClicks(dialog.txtReName, QStringLiteral("renamed.txt"));
             t.fakes.files.calls.block(t.tree.path());
             dialog.cmdReName->click();
             // The dialog stays open while the rename waits, which is why the result also asks
             // that no rename dialog is visible.
             EXPECT_TRUE(dialog.isVisible());
             whilePending();
             // An answered rename has closed the dialog by itself. If it is still open, it has to
             // be closed here or trigger() would not return.
             if (dialog.isVisible())
                 dialog.reject();
         }});
         t.main().mnuReName->trigger();
         // If no dialog had opened, the step with all its checks would have been skipped
         // unnoticed.
         EXPECT_EQ(driver.opened(), 1);
     },
     [](PendingCommandsTest &t) {
         const QList<RenameDialog *> dialogs = t.main().findChildren<RenameDialog *>();
         return exists(t.tree.path("renamed.txt")) && !exists(t.tree.path("a.txt"))
                && std::none_of(dialogs.begin(), dialogs.end(), [](const RenameDialog *d) { return d->isVisible(); });
     }},
    {"New File",
     [](PendingCommandsTest &t, const std::function<void()> &whilePending) {
         t.clickFile("a.txt");
         t.main().mnuNewFile->trigger();
         // Unlike the rename dialog, this one does not hold up trigger(), so it can be looked up
         // and used right afterwards.
         auto *dialog = t.main().findChild<NewFileDialog *>();
         ASSERT_TRUE(dialog);
         QTest::keyClicks(dialog->txtNewFile, QStringLiteral("new.txt"));
         t.fakes.files.calls.block(t.tree.path());
         dialog->cmdCreate->click();
         EXPECT_TRUE(dialog->isVisible());
         whilePending();
     },
     [](PendingCommandsTest &t) {
         // The call that hangs is the create itself: the result is the dialog gone and the list re-read.
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         // A dialog closed with deleteLater() stays a child of the window until its deferred
         // delete is handled. Sending those events first keeps findChildren from counting it.
         return t.main().findChildren<NewFileDialog *>().empty() && t.lists(t.fileNames(), "new.txt");
     }},
    {"Launch",
     [](PendingCommandsTest &t, const std::function<void()> &whilePending) {
         // Holds the launch at its step on the current directory. The next entry lets that step
         // pass and holds the opening itself, so both places where a launch can hang are covered.
         t.fakes.currentDirectory.calls.block(t.tree.path());
         testing::doubleClickRow(t.main().fleCurrent, t.rowOf(t.main().fleCurrent, "a.txt"));
         whilePending();
     },
     [](PendingCommandsTest &t) {
         return t.commandsDone() && t.fakes.shell.launched == std::vector<QByteArray>{t.tree.path("a.txt")}
                && t.main().isMinimized();
     }},
    {"Launch, its opening",
     [](PendingCommandsTest &t, const std::function<void()> &whilePending) {
         // The held opening may still reach its end in the fake after a quit, so the list of
         // launches alone would not tell whether the result was applied. The minimised window
         // does.
         t.fakes.shell.calls.block(t.tree.path());
         testing::doubleClickRow(t.main().fleCurrent, t.rowOf(t.main().fleCurrent, "a.txt"));
         whilePending();
     },
     [](PendingCommandsTest &t) {
         return t.commandsDone() && t.fakes.shell.launched == std::vector<QByteArray>{t.tree.path("a.txt")}
                && t.main().isMinimized();
     }},
    {"Stored program",
     [](PendingCommandsTest &t, const std::function<void()> &whilePending) {
         // The entry starts with a launch count of 0 and the result needs exactly 1, so a launch
         // that still waits, or one dropped by a quit, must not be counted.
         t.state().selectionList.setEntries({{QStringLiteral("prog"), t.tree.path("a.txt"), QString(), 0}});
         t.fakes.currentDirectory.calls.block(t.tree.path());
         testing::clickRow(t.main().lstSelection, 0);
         t.main().mnuFileItem[0]->trigger();
         whilePending();
     },
     [](PendingCommandsTest &t) {
         return t.commandsDone() && t.fakes.shell.launched == std::vector<QByteArray>{t.tree.path("a.txt")}
                && t.state().selectionList.at(0).launchCount == 1;
     }},
    {"Stored program with parameters, its start",
     [](PendingCommandsTest &t, const std::function<void()> &whilePending) {
         // With parameters such as -x the program is started through the commands fake and not
         // through the shell, so that is the fake to hold and to make fail.
         t.state().selectionList.setEntries({{QStringLiteral("prog"), t.tree.path("a.txt"), QStringLiteral("-x"), 0}});
         // The start fails, so its result is a box.
         t.fakes.commands.fail = true;
         t.fakes.commands.calls.block(t.tree.path());
         testing::clickRow(t.main().lstSelection, 0);
         t.main().mnuFileItem[0]->trigger();
         whilePending();
     },
     [](PendingCommandsTest &t) { return t.commandsDone() && t.failedWith(QStringLiteral("Unable to Execute this Application")); }},
    {"Editor",
     [](PendingCommandsTest &t, const std::function<void()> &whilePending) {
         const int row = t.rowOf(t.main().fleCurrent, "a.txt");
         // The left click chooses the file before anything is held; the right click is what asks
         // for the editor.
         testing::clickRow(t.main().fleCurrent, row);
         t.fakes.files.calls.block(t.tree.path());
         testing::clickRow(t.main().fleCurrent, row, {}, Qt::RightButton);
         whilePending();
     },
     [](PendingCommandsTest &t) { return t.commandsDone() && t.fakes.commands.started.size() == 1; }},
    {"Editor, its start",
     [](PendingCommandsTest &t, const std::function<void()> &whilePending) {
         const int row = t.rowOf(t.main().fleCurrent, "a.txt");
         testing::clickRow(t.main().fleCurrent, row);
         // The start fails, so its result is a box.
         t.fakes.commands.fail = true;
         // This call is held by the editor's command, not by a path in the tree, because starting
         // the editor is the step that has to wait.
         t.fakes.commands.calls.block(QByteArrayLiteral("test-editor"));
         testing::clickRow(t.main().fleCurrent, row, {}, Qt::RightButton);
         whilePending();
     },
     [](PendingCommandsTest &t) { return t.commandsDone() && t.failedWith(QStringLiteral("Unable to Start the Editor Program Specified")); }},
};

TEST_P(PendingCommandsTest, TheWindowAnswersWhileTheDiskWaits)
{
    const auto &[command, then] = GetParam();
    // start() knows when its command is waiting but not how the wait should end, so the ending is
    // bound into the function it calls back.
    command.start(*this, [&, then = then] { whilePending(command, then); });
}

// A command asked for while one waits for the disk waits behind it, and
// other folders can be browsed meanwhile.
TEST_F(PendingCommandsTest, ALaterCommandWaitsBehindAndTheBrowserGoesOn)
{
    clickFile("b.txt");
    // Holds just the calls that concern b.txt, so the first delete hangs while the rest of the
    // tree stays usable.
    fakes.files.calls.block("b.txt");
    main().mnuDeleteFile->trigger();
    main().mnuNewFile->trigger();
    auto *dialog = main().findChild<NewFileDialog *>();
    ASSERT_TRUE(dialog);
    QTest::keyClicks(dialog->txtNewFile, QStringLiteral("new.txt"));
    dialog->cmdCreate->click();
    clickFile("a.txt");
    main().mnuDeleteFile->trigger();
    expectAnswering();
    // The create concerns another file and is not held itself. That new.txt is missing shows it
    // waits its turn behind the delete.
    EXPECT_FALSE(exists(tree.path("new.txt")));
    EXPECT_EQ(shown().size(), 1u) << "the second delete asks only once the first has ended";

    openDirectory("docs");
    waitForLists();
    EXPECT_EQ(names(main().fleCurrent), (std::vector<QByteArray>{"inner.txt"}));
    // The browser has moved on while the first delete is still waiting.
    EXPECT_TRUE(exists(tree.path("b.txt")));

    // Back where a.txt is chosen, before the second delete's turn.
    main().dirCurrent->setPath(tree.path());
    waitForLists();
    clickFile("a.txt");
    releaseEverything();
    // The pointer becomes normal only when no command is left, so this one wait covers the first
    // delete, the create and the second delete.
    ASSERT_TRUE(testing::eventually([&] { return QGuiApplication::overrideCursor() == nullptr; }));
    EXPECT_FALSE(exists(tree.path("b.txt")));
    EXPECT_FALSE(exists(tree.path("a.txt")));
    // Made where the browser was when Create was pressed.
    EXPECT_TRUE(exists(tree.path("new.txt")));
    EXPECT_FALSE(exists(tree.path("docs/new.txt")));
    // One question for each delete and no box for a failure. The title of the second box shows
    // that it asked about a.txt.
    ASSERT_EQ(shown().size(), 2u) << ::testing::PrintToString(shown());
    EXPECT_EQ(shown()[1].title, QFile::decodeName(tree.path("a.txt")));
}

// The walk over a multiple selection goes on file by file as the disk answers.
TEST_F(PendingCommandsTest, AMultipleDeleteWaitsFileByFile)
{
    program->preferences().chkMultiSelect->setChecked(true);
    // The box is ticked before the lists are switched, so that the files are then chosen in the
    // list that allows several.
    browser().switchFileList();
    FileListView *list = main().fleMultipleCurrent;
    // Control adds each row to the selection; a plain click on b.txt would drop a.txt from it.
    for (const QByteArray name : {"a.txt", "b.txt"})
        testing::clickRow(list, rowOf(list, name), Qt::ControlModifier);
    fakes.files.calls.block("b.txt");
    main().mnuDeleteFile->trigger();
    expectAnswering();
    EXPECT_FALSE(exists(tree.path("a.txt")));
    // A file leaves the selection as soon as its own delete has ended, so while b.txt waits just
    // b.txt is still selected.
    EXPECT_EQ(list->selectedNames(), (std::vector<QByteArray>{"b.txt"}));
    releaseEverything();
    ASSERT_TRUE(testing::eventually([&] { return QGuiApplication::overrideCursor() == nullptr; }));
    waitForLists();
    EXPECT_FALSE(exists(tree.path("b.txt")));
    // The docs folder is still on the disk, but folders do not appear in the file list.
    EXPECT_EQ(names(list), (std::vector<QByteArray>{}));
    EXPECT_TRUE(list->selectedNames().empty());
}

// Cancel while the rename waits for the disk: the rename is not made.
TEST_F(PendingCommandsTest, CancelDropsTheRenameThatWaits)
{
    clickFile("a.txt");
    testing::ModalDriver<RenameDialog> driver(main(), {[&](RenameDialog &dialog) {
        QTest::keyClicks(dialog.txtReName, QStringLiteral("renamed.txt"));
        fakes.files.calls.block(tree.path());
        dialog.cmdReName->click();
        // Makes sure the rename really is waiting before Cancel is pressed; otherwise there would
        // be nothing to drop.
        expectAnswering();
        dialog.cmdCancel->click();
    }});
    main().mnuReName->trigger();
    // The held call is let go only after the cancel. For a.txt to keep its name, the cancel has to
    // be noticed before the rename itself is made.
    releaseEverything();
    ASSERT_TRUE(testing::eventually([&] { return QGuiApplication::overrideCursor() == nullptr; }));
    EXPECT_TRUE(exists(tree.path("a.txt")));
    EXPECT_FALSE(exists(tree.path("renamed.txt")));
    // A cancelled rename is not a failure, so no box appears, and the program goes on running.
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(endCount, 0);
}

// Pairs each of the ten commands with both endings, which makes twenty tests.
INSTANTIATE_TEST_SUITE_P(Commands, PendingCommandsTest,
                         ::testing::Combine(::testing::ValuesIn(kCommands), ::testing::Values(Then::Quit, Then::Answer)),
                         [](const auto &instance) {
                             // Test names may not hold spaces or punctuation, so "Launch, its
                             // opening" with a quit becomes LaunchitsopeningQuitWhileWaiting. A
                             // command name with any other sign needs that sign removed here too.
                             std::string name = std::get<0>(instance.param).name;
                             std::erase_if(name, [](char c) { return c == ' ' || c == ','; });
                             return name + (std::get<1>(instance.param) == Then::Quit ? "QuitWhileWaiting" : "Answered");
                         });

} // namespace
} // namespace pelkora
