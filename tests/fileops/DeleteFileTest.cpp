/*
 * These tests run the delete command of the main window on a temporary tree and compare three
 * things afterwards: the boxes shown, the files on disk and the names in the list. The fixture
 * supplies the window, the lists and the scripted fakes. An unscripted question is answered with
 * Yes, so a test sets answers only where it wants a No. The command works on the current file path
 * in single mode and on the selection in multiple mode, and several tests pin down where the two
 * differ.
 */
#include "app/MainWindow.h"
#include "fileops/FileOpsFixture.h"

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>

#include <cstdlib>
#include <unistd.h>

namespace pelkora {
namespace {

using testing::contentOf;
using testing::exists;

// The path is the title of the box and the question is its text, so comparing the whole request
// also checks which file was asked about.
MessageRequest singleQuestion(const QByteArray &title)
{
    return {QStringLiteral("Do You Really Want to Delete This File"), QFile::decodeName(title),
            MessageIcon::Question, MessageButtons::YesNo};
}

class DeleteFileTest : public testing::FileOpsFixture {
protected:
    // The docs folder is not empty, so a test that tries to delete it can also check that its
    // contents survived.
    void makeTree() override
    {
        tree.file("a.txt", "A");
        tree.file("b.txt", "B");
        tree.file("c.txt", "C");
        tree.file("d.txt", "D");
        tree.file("docs/inner.txt", "inner");
    }

    // trigger() runs the command before it returns, and the fake boxes answer without waiting, so
    // results can be checked on the next line.
    void deleteFromMenu() { main().mnuDeleteFile->trigger(); }
};

TEST_F(DeleteFileTest, SingleModeAsksWithThePathThenDeletesAndRereads)
{
    clickFile("b.txt");
    deleteFromMenu();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], singleQuestion(tree.path("b.txt")));
    EXPECT_FALSE(exists(tree.path("b.txt")));
    EXPECT_EQ(names(single()), (std::vector<QByteArray>{"a.txt", "c.txt", "d.txt"}));
    // Deleting does not clear the current path. The second half of the test depends on this: it
    // deletes the same path again and gets one question and one failure, three boxes in all.
    EXPECT_EQ(state().currentFilePath, tree.path("b.txt"));

    // The path still names the deleted file: asked again, then the failure.
    deleteFromMenu();
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_EQ(shown()[1], singleQuestion(tree.path("b.txt")));
    EXPECT_EQ(shown()[2], testing::kDeleteFailure);
    EXPECT_EQ(names(single()), (std::vector<QByteArray>{"a.txt", "c.txt", "d.txt"}));
}

TEST_F(DeleteFileTest, NoDeletesNothing)
{
    clickFile("a.txt");
    fakes.messages.answers = {MessageAnswer::No};
    deleteFromMenu();
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(contentOf(tree.path("a.txt")), "A");

    // The question for several files from two on.
    useMultipleList();
    const struct {
        std::vector<QByteArray> marked;
        const char *question;
    } cases[] = {{{"a.txt", "c.txt", "d.txt"}, "Do you really wish to delete all 3 files"},
                 {{"b.txt", "d.txt"}, "Do you really wish to delete all 2 files"}};
    size_t asked = 1;
    // The first name is clicked to start a new selection and the others are added to it. After No,
    // the files and the selection must both be unchanged, so the user can try again.
    for (const auto &c : cases) {
        testing::clickRow(multiple(), rowOf(multiple(), c.marked.front()));
        selectInMultiple({c.marked.begin() + 1, c.marked.end()});
        fakes.messages.answers = {MessageAnswer::No};
        deleteFromMenu();
        ASSERT_EQ(shown().size(), ++asked);
        EXPECT_EQ(shown().back(), (MessageRequest{QString::fromLatin1(c.question), QStringLiteral("Pelkora - File Deletion"),
                                                  MessageIcon::Question, MessageButtons::YesNo}));
        EXPECT_EQ(names(multiple()), (std::vector<QByteArray>{"a.txt", "b.txt", "c.txt", "d.txt"}));
        EXPECT_EQ(multiple()->selectedNames(), c.marked);
    }
}

TEST_F(DeleteFileTest, WithoutConfirmationNothingIsAsked)
{
    // With the confirmation off, shown() has to stay empty in both modes, which also proves that
    // no failure was reported.
    main().chkDeletions->setChecked(false);
    clickFile("a.txt");
    deleteFromMenu();
    EXPECT_FALSE(exists(tree.path("a.txt")));

    useMultipleList();
    selectInMultiple({"b.txt", "d.txt"});
    deleteFromMenu();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(names(multiple()), (std::vector<QByteArray>{"c.txt"}));
    EXPECT_TRUE(multiple()->selectedNames().empty());
}

TEST_F(DeleteFileTest, MultipleWalkGoesOnPastAFileItCannotDelete)
{
    // Linux checks the directory's permissions when a file is unlinked, not the file's own mode,
    // so the expected failure comes from the program refusing a read-only file.
    tree.chmod("b.txt", 0444);
    useMultipleList();
    selectInMultiple({"a.txt", "b.txt", "c.txt"});
    deleteFromMenu();
    // One question covers all three files, and one failure is reported for b.txt. c.txt comes
    // after it and must still be deleted, and the selection ends up empty even though b.txt
    // remains.
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text, QStringLiteral("Do you really wish to delete all 3 files"));
    EXPECT_EQ(shown()[1], testing::kDeleteFailure);
    EXPECT_EQ(contentOf(tree.path("b.txt")), "B");
    EXPECT_EQ(names(multiple()), (std::vector<QByteArray>{"b.txt", "d.txt"}));
    EXPECT_TRUE(multiple()->selectedNames().empty());
}

TEST_F(DeleteFileTest, AReadEndingDuringTheWalkWaitsForItsEnd)
{
    tree.chmod("b.txt", 0444);
    useMultipleList();
    selectInMultiple({"a.txt", "b.txt", "c.txt"});
    // The failure's box runs the event loop, where a re-read may end.
    fakes.messages.onShow = [this](const MessageRequest &request) {
        if (request == testing::kDeleteFailure)
            multiple()->refresh();
    };
    deleteFromMenu();
    EXPECT_FALSE(exists(tree.path("a.txt")));
    EXPECT_FALSE(exists(tree.path("c.txt")));
    EXPECT_EQ(names(multiple()), (std::vector<QByteArray>{"b.txt", "d.txt"}));
    EXPECT_TRUE(multiple()->selectedNames().empty());
}

// The number of selected entries picks the question: two or more get the one with the count, one
// or none gets the single question with a path.
TEST_F(DeleteFileTest, MultipleWithOneOrNoFileAsksTheSingleQuestion)
{
    useMultipleList();
    selectInMultiple({"c.txt"});
    deleteFromMenu();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], singleQuestion(tree.path("c.txt")));
    EXPECT_FALSE(exists(tree.path("c.txt")));

    // Nothing selected: still asked; Yes only re-reads the list.
    ASSERT_TRUE(multiple()->selectedNames().empty());
    // Added behind the list's back, so its name can appear below only if the list was read again.
    // c.txt is already gone, yet no failure follows, unlike in single mode.
    tree.file("e.txt", "E");
    deleteFromMenu();
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[1], singleQuestion(tree.path("c.txt")));
    EXPECT_EQ(names(multiple()), (std::vector<QByteArray>{"a.txt", "b.txt", "d.txt", "e.txt"}));
}

TEST_F(DeleteFileTest, OneEntryLeftSelectedIsTheFileAskedAboutAndDeleted)
{
    useMultipleList();
    testing::clickRow(multiple(), rowOf(multiple(), "a.txt"));
    // Selecting b.txt twice switches it on and off again. That leaves a.txt as the one selected
    // entry while the current path names b.txt, and the selection must win in both the question
    // and the deletion.
    selectInMultiple({"b.txt", "b.txt"});
    ASSERT_EQ(multiple()->selectedNames(), (std::vector<QByteArray>{"a.txt"}));
    ASSERT_EQ(state().currentFilePath, tree.path("b.txt"));
    // One No is scripted for the first attempt; the second finds the script empty and gets Yes.
    fakes.messages.answers = {MessageAnswer::No};
    deleteFromMenu();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], singleQuestion(tree.path("a.txt")));
    EXPECT_TRUE(exists(tree.path("a.txt")));

    deleteFromMenu();
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[1], singleQuestion(tree.path("a.txt")));
    EXPECT_FALSE(exists(tree.path("a.txt")));
    EXPECT_EQ(contentOf(tree.path("b.txt")), "B");
}

TEST_F(DeleteFileTest, ADirectoryIsNeverDeleted)
{
    clickFile("a.txt");
    // Opening a folder makes it the current path, replacing a.txt, so the command is aimed at a
    // directory. The question is still asked and the refusal comes after the Yes.
    openDirectory("docs");
    ASSERT_EQ(state().currentFilePath, tree.path("docs"));
    deleteFromMenu();
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0], singleQuestion(tree.path("docs")));
    EXPECT_EQ(shown()[1], testing::kDeleteFailure);
    EXPECT_EQ(contentOf(tree.path("docs/inner.txt")), "inner");
    EXPECT_EQ(names(single()), (std::vector<QByteArray>{"inner.txt"}));
}

TEST_F(DeleteFileTest, ALinkGoesAndItsTargetStays)
{
    tree.link("link.txt", tree.path("docs/inner.txt"));
    // The link was made after the tree, so the list is read again before the click can find it.
    single()->refresh();
    clickFile("link.txt");
    deleteFromMenu();
    EXPECT_FALSE(exists(tree.path("link.txt")));
    EXPECT_EQ(contentOf(tree.path("docs/inner.txt")), "inner");
    EXPECT_EQ(shown().size(), 1u);
}

TEST_F(DeleteFileTest, DeleteKeyWithAnyShiftStateFromAnyControl)
{
    main().chkDeletions->setChecked(false);
    // Each press is paired with the file of the same index, so every combination of control and
    // modifiers has its own file to delete.
    const std::pair<QWidget *, Qt::KeyboardModifiers> presses[] = {
        {main().txtDisplay3.get(), Qt::NoModifier},
        {main().lstSelection, Qt::ShiftModifier},
        {single(), Qt::ControlModifier | Qt::AltModifier},
    };
    const QByteArray files[] = {"a.txt", "b.txt", "c.txt"};
    for (size_t i = 0; i < 3; ++i) {
        clickFile(files[i]);
        presses[i].first->setFocus();
        QTest::keyClick(presses[i].first, Qt::Key_Delete, presses[i].second);
        EXPECT_FALSE(exists(tree.path(files[i]))) << files[i].constData();
        // One press runs the command once: a second run would report a failure.
        EXPECT_TRUE(shown().empty()) << files[i].constData();
    }
    EXPECT_EQ(names(single()), (std::vector<QByteArray>{"d.txt"}));
    // Other keys delete nothing.
    clickFile("d.txt");
    // A file is selected and the focus is in the text box, so Backspace would delete d.txt if it
    // were treated like Delete.
    QTest::keyClick(main().txtDisplay3.get(), Qt::Key_Backspace);
    EXPECT_TRUE(exists(tree.path("d.txt")));
}

TEST_F(DeleteFileTest, OnePressAsksOnceWhileTheQuestionRunsItsOwnEvents)
{
    // A real question box runs its own events while it waits for the answer.
    fakes.messages.onShow = [&](const MessageRequest &) {
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(main().lstSelection, &event);
    };
    clickFile("a.txt");
    single()->setFocus();
    QTest::keyClick(single(), Qt::Key_Delete);
    EXPECT_FALSE(exists(tree.path("a.txt")));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], singleQuestion(tree.path("a.txt")));
}

// A file in the root directory: its path is "/NAME", with one slash.
class RootDeleteTest : public testing::FileOpsFixture {
protected:
    // mkstemp writes the final name into the array, so it cannot be a constant. Where the root is
    // not writable the test is skipped before the window is built, and rootFile_ stays empty.
    void SetUp() override
    {
        char name[] = "/pelkora-delete-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd < 0)
            GTEST_SKIP() << "the root directory is not writable here";
        ::close(fd);
        rootFile_ = name;
        FileOpsFixture::SetUp();
    }
    void TearDown() override
    {
        // Empty after a skip, when there is nothing to remove. After a successful test the file is
        // already gone and this unlink simply fails; it matters when the test stopped early.
        if (!rootFile_.isEmpty())
            ::unlink(rootFile_.constData());
    }
    QByteArray rootFile_;
};

TEST_F(RootDeleteTest, MultipleModeInTheRootDeletesSlashName)
{
    openDirectory("/");
    useMultipleList();
    ASSERT_EQ(multiple()->directory(), "/");
    // The list shows names without their folder, so the leading slash is cut off.
    selectInMultiple({rootFile_.mid(1)});
    main().mnuDeleteFile->trigger();
    ASSERT_EQ(shown().size(), 1u);
    // Joining the folder "/" and the name with another slash would give "//NAME", and the title
    // would not match.
    EXPECT_EQ(shown()[0], singleQuestion(rootFile_));
    EXPECT_FALSE(exists(rootFile_));
}

} // namespace
} // namespace pelkora
