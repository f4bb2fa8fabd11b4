/*
 * Checks how files chosen in the main window reach the editor named in the preferences, by the
 * right mouse button or by the file menu's entry 1. The editor text is split into words and the
 * file's path is added as one last argument. A command fake records each start, the message fake
 * supplies answers and logs the boxes, and the window log shows when the main window was minimised
 * or brought back. These logs last for a whole test, so their order and length carry meaning.
 */
#include "launcher/LauncherFixture.h"
#include "prefs/PreferencesWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace pelkora {
namespace {

using testing::questionBox;

MessageRequest editorFailureBox()
{
    return {QStringLiteral("Unable to Start the Editor Program Specified"),
            QStringLiteral("Pelkora - Editor Excecution"),
            MessageIcon::Exclamation, MessageButtons::Ok};
}

class EditorLaunchUiTest : public testing::LauncherFixture {
protected:
    void makeTree() override
    {
        tree.file("notes.txt", "first notes\n");
        tree.file("locked.txt", "locked text\n");
        // Without write permission this file brings up the read-only question when it is opened
        // alone.
        tree.chmod("locked.txt", 0444);
        // This name and the next would be taken for an option and for two shell commands if the
        // path were not passed whole.
        tree.file("-rf", "dash\n");
        tree.file("a;touch pwned", "semicolon\n");
    }

    void SetUp() override
    {
        LauncherFixture::SetUp();
        // Two words, so the tests also see that the text is split: the recorded run has my-editor
        // and --new as separate arguments.
        program->preferences().txtFileEditor->setText(QStringLiteral("my-editor --new"));
    }

    // A left click comes first to make the row the chosen one, then the right click asks for the
    // editor. A null list stands for the single-selection list.
    void rightClickFile(const QByteArray &name, FileListView *list = nullptr)
    {
        list = list ? list : main().fleCurrent;
        const int row = rowOf(list, name);
        testing::clickRow(list, row);
        testing::clickRow(list, row, {}, Qt::RightButton);
    }

    ProgramArguments editorRun(const QByteArray &path) { return {"my-editor", "--new", path}; }

    // Reduces each recorded start to its argument list, in starting order, so that a whole test
    // can be compared in one go.
    std::vector<ProgramArguments> startedArguments()
    {
        std::vector<ProgramArguments> runs;
        for (const auto &start : fakes.commands.started)
            runs.push_back(start.arguments);
        return runs;
    }
};

TEST_F(EditorLaunchUiTest, RightButtonOpensTheCurrentFileAndShowsItAgain)
{
    rightClickFile("notes.txt");
    EXPECT_EQ(startedArguments(), (std::vector<ProgramArguments>{editorRun(tree.path("notes.txt"))}));
    EXPECT_TRUE(shown().empty());
    // There is no second entry: after a successful start the window stays minimised.
    EXPECT_EQ(windowLog->changes, (std::vector<QString>{"minimised"}));
    EXPECT_EQ(main().txtDisplay3->toPlainText(), QStringLiteral("first notes\n"));
}

TEST_F(EditorLaunchUiTest, OtherButtonsDoNothing)
{
    const int row = rowOf(main().fleCurrent, "notes.txt");
    testing::clickRow(main().fleCurrent, row, {}, Qt::LeftButton);
    testing::clickRow(main().fleCurrent, row, {}, Qt::MiddleButton);
    EXPECT_TRUE(fakes.commands.started.empty());
}

TEST_F(EditorLaunchUiTest, AReadOnlyFileAsksFirst)
{
    const MessageRequest question = questionBox(QStringLiteral("This is a READ-ONLY file\n\rDo you want to continue"),
                                                "Pelkora - Editor Execution");
    // No is tried first, while the logs are empty, so the checks below can show that a refusal
    // starts nothing and leaves the window as it was. The question therefore comes before
    // minimising.
    fakes.messages.answers = {MessageAnswer::No};
    rightClickFile("locked.txt");
    EXPECT_EQ(shown(), (std::vector<MessageRequest>{question}));
    EXPECT_TRUE(fakes.commands.started.empty());
    EXPECT_TRUE(windowLog->changes.empty());

    fakes.messages.answers = {MessageAnswer::Yes};
    rightClickFile("locked.txt");
    // The log was not cleared, so it holds one question from the No round and one from the Yes
    // round.
    EXPECT_EQ(shown(), (std::vector<MessageRequest>{question, question}));
    EXPECT_EQ(startedArguments(), (std::vector<ProgramArguments>{editorRun(tree.path("locked.txt"))}));
}

TEST_F(EditorLaunchUiTest, NamesThatLookLikeOptionsOrCommandsAreOneArgument)
{
    // A one-word editor makes the expected runs just the program and the path.
    program->preferences().txtFileEditor->setText(QStringLiteral("vi"));
    rightClickFile("-rf");
    rightClickFile("a;touch pwned");
    EXPECT_EQ(startedArguments(), (std::vector<ProgramArguments>{{"vi", tree.path("-rf")},
                                                                  {"vi", tree.path("a;touch pwned")}}));
}

TEST_F(EditorLaunchUiTest, AnEditorThatCannotStartIsReportedAndTheWindowComesBack)
{
    fakes.commands.fail = true;
    rightClickFile("notes.txt");
    EXPECT_EQ(shown(), (std::vector<MessageRequest>{editorFailureBox()}));
    // The window is already minimised when the start fails, and the failure brings it back, hence
    // two entries in this order.
    EXPECT_EQ(windowLog->changes, (std::vector<QString>{"minimised", "normal"}));
    // An empty editor text starts nothing and fails the same way.
    shown().clear();
    fakes.commands.fail = false;
    program->preferences().txtFileEditor->setText(QString());
    rightClickFile("notes.txt");
    EXPECT_EQ(shown(), (std::vector<MessageRequest>{editorFailureBox()}));
}

TEST_F(EditorLaunchUiTest, MultipleFilesEachGetTheirOwnEditorAfterOneQuestion)
{
    useMultipleSelection();
    // The files are marked out of list order on purpose: the runs below come in the order of the
    // list, not of the marking.
    selectFiles({"notes.txt", "-rf", "locked.txt"});
    main().mnuFileItem[1]->trigger();
    // One question covers all three files; read-only locked.txt does not raise its own here.
    EXPECT_EQ(shown(),
              (std::vector<MessageRequest>{questionBox(QStringLiteral("Do you really wish to edit all 3 programs"))}));
    EXPECT_EQ(startedArguments(),
              (std::vector<ProgramArguments>{editorRun(tree.path("-rf")), editorRun(tree.path("locked.txt")),
                                             editorRun(tree.path("notes.txt"))}));
    EXPECT_EQ(windowLog->changes, (std::vector<QString>{"minimised"}));
    // Editing keeps the marks, whereas executing several files clears them.
    EXPECT_EQ(selectedFiles().size(), 3u);
}

TEST_F(EditorLaunchUiTest, MultipleFilesStopAtTheFirstEditorThatFails)
{
    useMultipleSelection();
    selectFiles({"notes.txt", "locked.txt"});
    fakes.commands.fail = true;
    fakes.messages.answers = {MessageAnswer::Yes};
    main().mnuFileItem[1]->trigger();
    // The fake records an attempt even when it fails, so a count of 1 for two marked files shows
    // that the second was never tried.
    EXPECT_EQ(fakes.commands.started.size(), 1u);
    EXPECT_EQ(shown().back(), editorFailureBox());
    EXPECT_EQ(shown().size(), 2u);
    // Unlike the failure of a single file, this one does not bring the window back.
    EXPECT_EQ(windowLog->changes, (std::vector<QString>{"minimised"}));

    // No to the question opens nothing; one file asks nothing.
    shown().clear();
    // The failed attempt above is still recorded and would hide whether the No starts anything.
    fakes.commands.started.clear();
    fakes.messages.answers = {MessageAnswer::No};
    main().mnuFileItem[1]->trigger();
    EXPECT_TRUE(fakes.commands.started.empty());
    main().fleMultipleCurrent->clearSelection();
    selectFiles({"locked.txt"});
    fakes.commands.fail = false;
    shown().clear();
    // The right button lands on notes.txt while locked.txt is the marked file. The marked file is
    // the one opened, and with only one marked there is no question, not even the read-only one.
    testing::clickRow(main().fleMultipleCurrent, rowOf(main().fleMultipleCurrent, "notes.txt"), {}, Qt::RightButton);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(startedArguments(), (std::vector<ProgramArguments>{editorRun(tree.path("locked.txt"))}));
}

TEST_F(EditorLaunchUiTest, FileEditIgnoresTheSelectionList)
{
    storeEntries({{QStringLiteral("A"), "/a", QString(), 0}});
    // A file and a stored program are both chosen, the stored one last, so the result shows that
    // the edit entry goes by the file alone.
    testing::clickRow(main().fleCurrent, rowOf(main().fleCurrent, "notes.txt"));
    testing::clickRow(main().lstSelection, 0);
    main().mnuFileItem[1]->trigger();
    EXPECT_EQ(startedArguments(), (std::vector<ProgramArguments>{editorRun(tree.path("notes.txt"))}));
    EXPECT_TRUE(fakes.shell.launched.empty());
}

} // namespace
} // namespace pelkora
