/*
 * Triggers the main window's delete command with the move-to-Trash preference on, then checks the
 * question shown, the paths the Trash fake was asked to take and the files left on disk. The
 * fixture builds a small tree and switches the option on; the deletion tests choose files, script
 * answers and fakes where needed, and fire the menu entry. The logs of messages and Trash requests
 * grow through a test, so a later step either counts on from the earlier entries or clears them
 * first.
 */
#include "app/MainWindow.h"
#include "fileops/FileOpsFixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace pelkora {
namespace {

using testing::contentOf;
using testing::exists;

// The path stands where the other questions have a window title, and No is the default button,
// unlike the plain YesNo of the ordinary Trash question.
MessageRequest noTrashQuestion(const QByteArray &path)
{
    return {QStringLiteral("This File Cannot be Moved to the Trash\n\rDo You Want to Delete It Permanently"),
            QFile::decodeName(path), MessageIcon::Question, MessageButtons::YesNoDefaultNo};
}

// Delete with "Move Deleted Files to the Trash" on.
class TrashDeleteTest : public testing::FileOpsFixture {
protected:
    void makeTree() override
    {
        // Each file holds its own name as text, so a test can later compare content and name to
        // prove a file was left alone.
        for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt"})
            tree.file(name, name);
        tree.file("docs/inner.txt", "inner");
    }
    void SetUp() override
    {
        FileOpsFixture::SetUp();
        // click() toggles instead of setting, so this turns the option on only because it is off
        // after the base SetUp, which must run first to create the program.
        program->preferences().chkMoveToTrash->click();
    }
    void deleteFromMenu() { main().mnuDeleteFile->trigger(); }
};

TEST_F(TrashDeleteTest, TheFileGoesToTheTrashAfterTheTrashQuestion)
{
    clickFile("b.txt");
    deleteFromMenu();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], (MessageRequest{QStringLiteral("Do You Really Want to Move This File to the Trash"),
                                          QFile::decodeName(tree.path("b.txt")), MessageIcon::Question,
                                          MessageButtons::YesNo}));
    // No answer was scripted, so the file goes on the message fake's own reply.
    EXPECT_EQ(fakes.trash.asked, (std::vector<QByteArray>{tree.path("b.txt")}));
    EXPECT_FALSE(exists(tree.path("b.txt")));
    EXPECT_EQ(names(single()), (std::vector<QByteArray>{"a.txt", "c.txt", "d.txt"}));

    useMultipleList();
    selectInMultiple({"a.txt", "d.txt"});
    deleteFromMenu();
    // The log still holds the question about b.txt, so the one question for both files is entry 1.
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[1], (MessageRequest{QStringLiteral("Do you really wish to move all 2 files to the Trash"),
                                          QStringLiteral("Pelkora - File Deletion"), MessageIcon::Question,
                                          MessageButtons::YesNo}));
    EXPECT_EQ(names(multiple()), (std::vector<QByteArray>{"c.txt"}));
}

// File by file: a file whose volume has no Trash is deleted for good only
// after a Yes to its own question; the others go to the Trash.
TEST_F(TrashDeleteTest, AFileWithoutATrashIsAskedAboutOnItsOwn)
{
    const struct {
        MessageAnswer answer;
        bool kept;
    } cases[] = {{MessageAnswer::No, true}, {MessageAnswer::Yes, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kept ? "No" : "Yes");
        // Both files are written again each round, because the round before has taken c.txt away.
        tree.file("b.txt", "B");
        tree.file("c.txt", "C");
        // With this box off the general question is not put, which leaves the no-Trash question as
        // the only message to expect.
        main().chkDeletions->setChecked(false);
        useMultipleList();
        // The list has to show the rewritten files before rows can be selected by name.
        multiple()->refresh();
        waitForLists();
        fakes.trash.noTrashFor = {"b.txt"};
        shown().clear();
        selectInMultiple({"b.txt", "c.txt"});
        fakes.messages.answers = {c.answer};
        deleteFromMenu();
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0], noTrashQuestion(tree.path("b.txt")));
        // With No b.txt stays, with Yes it is gone; c.txt leaves in both rounds, so the answer for
        // one file does not decide for the other.
        EXPECT_EQ(exists(tree.path("b.txt")), c.kept);
        EXPECT_FALSE(exists(tree.path("c.txt")));
        EXPECT_TRUE(multiple()->selectedNames().empty());
    }
}

// What the plain delete refuses never reaches the Trash either; a file the
// Trash does not take is reported, not deleted.
TEST_F(TrashDeleteTest, RefusedFilesStayWhereTheyAre)
{
    // The two names fail at different points: read-only a.txt is refused before the Trash is
    // asked, while c.txt gets as far as the Trash and is turned down there. Both end in the same
    // box.
    tree.chmod("a.txt", 0444);
    fakes.trash.failFor = {"c.txt"};
    main().chkDeletions->setChecked(false);
    for (const QByteArray name : {"a.txt", "c.txt"}) {
        SCOPED_TRACE(name.constData());
        shown().clear();
        clickFile(name);
        deleteFromMenu();
        EXPECT_EQ(shown(), (std::vector<MessageRequest>{testing::kDeleteFailure}));
        EXPECT_EQ(contentOf(tree.path(name)), name);
    }
    // Only c.txt was ever offered to the Trash; a.txt is absent because its refusal came earlier.
    EXPECT_EQ(fakes.trash.asked, (std::vector<QByteArray>{tree.path("c.txt")}));

    // No file is clicked after the folder is opened, so delete has nothing chosen: it reports a
    // failure, and neither the folder nor its content is touched.
    openDirectory("docs");
    shown().clear();
    deleteFromMenu();
    EXPECT_EQ(shown(), (std::vector<MessageRequest>{testing::kDeleteFailure}));
    EXPECT_EQ(contentOf(tree.path("docs/inner.txt")), "inner");
    EXPECT_EQ(fakes.trash.asked.size(), 1u);
}

TEST_F(TrashDeleteTest, TheNoteUnderTheOptionsSaysWhatDeleteDoes)
{
    QCheckBox *box = program->preferences().chkMoveToTrash;
    EXPECT_EQ(main().lblDeleteNote->text(),
              QStringLiteral("Press the Delete key to move the currently selected file to the Trash"));
    // Cancel in Preferences puts the option and its note back.
    QTimer::singleShot(0, box, [box] {
        box->click();
        box->window()->findChild<QPushButton *>(QStringLiteral("cmdCancelTab"))->click();
    });
    // The zero timer fires only once events are processed, so its clicks are queued before this
    // call opens Preferences.
    main().mnuPreferences->trigger();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(main().lblDeleteNote->text(),
              QStringLiteral("Press the Delete key to move the currently selected file to the Trash"));
    // This time no Cancel follows, so the option stays off and the note changes with it.
    box->click();
    EXPECT_EQ(main().lblDeleteNote->text(),
              QStringLiteral("Press the Delete key to permanently delete the currently selected file"));
}

} // namespace
} // namespace pelkora
