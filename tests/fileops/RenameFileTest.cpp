/*
 * Drives the Rename dialog from the menu and checks the files, the list and the messages
 * afterwards. The menu call does not come back until its dialogs are closed, so a test can't act
 * on them from outside: it hands a driver one step per expected dialog beforehand, then triggers
 * the menu. The driver has to exist before renameFromMenu() is called, and a step has to leave its
 * dialog closed. With the single list one file or directory is offered; with the multiple list the
 * selected files are offered in turn.
 */
#include "app/MainWindow.h"
#include "fileops/FileOpsFixture.h"
#include "fileops/RenameDialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace pelkora {
namespace {

using testing::contentOf;
using testing::exists;
using Driver = testing::ModalDriver<RenameDialog>;

void typeAndRename(RenameDialog &dialog, const QString &name)
{
    dialog.txtReName->clear();
    QTest::keyClicks(dialog.txtReName, name);
    dialog.cmdReName->click();
}

Driver::Step renameTo(const QString &name)
{
    // The name is copied into the step, which runs later, when the argument may be gone.
    return [name](RenameDialog &dialog) { typeAndRename(dialog, name); };
}

Driver::Step cancel()
{
    return [](RenameDialog &dialog) { dialog.cmdCancel->click(); };
}

class RenameFileTest : public testing::FileOpsFixture {
protected:
    void makeTree() override
    {
        // Each file holds its own letter, so its content shows where it went after a rename.
        tree.file("a.txt", "A");
        tree.file("b.txt", "B");
        tree.file("c.txt", "C");
        tree.folder("docs");
    }

    void renameFromMenu() { main().mnuReName->trigger(); }
};

TEST_F(RenameFileTest, SingleModeRenamesWithinTheDirectory)
{
    clickFile("a.txt");
    Driver driver(main(), {[this](RenameDialog &dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("frmReName"));
        EXPECT_EQ(dialog.windowTitle(), QFile::decodeName(tree.path("a.txt")));
        EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
        EXPECT_EQ(dialog.lblReName->text(), QStringLiteral("Enter the New Name for the File"));
        EXPECT_EQ(dialog.txtReName->text(), QString());
        EXPECT_EQ(dialog.focusWidget(), dialog.txtReName);
        EXPECT_TRUE(dialog.cmdReName->isDefault());
        QTest::keyClicks(dialog.txtReName, QStringLiteral("note.txt"));
        QTest::keyClick(dialog.txtReName, Qt::Key_Return);
    }});
    renameFromMenu();
    EXPECT_EQ(driver.opened(), 1);
    EXPECT_FALSE(exists(tree.path("a.txt")));
    EXPECT_EQ(contentOf(tree.path("note.txt")), "A");
    EXPECT_EQ(names(single()), (std::vector<QByteArray>{"b.txt", "c.txt", "note.txt"}));
    EXPECT_EQ(state().currentFilePath, tree.path("a.txt"));
    EXPECT_TRUE(shown().empty());
}

TEST_F(RenameFileTest, RefusedNamesAreExplainedAndTheDialogStaysOpen)
{
    clickFile("a.txt");
    // A typed absolute path is joined below the directory too, where no such folder is.
    const QString refused[] = {QStringLiteral("b.txt"),         QString(),
                               QStringLiteral("."),             QStringLiteral(".."),
                               QStringLiteral("nowhere/a.txt"), QStringLiteral("docs/"),
                               QFile::decodeName(tree.path("docs/a.txt"))};
    // One step tries all the names in a single dialog, because a refusal doesn't close it.
    Driver driver(main(), {[&](RenameDialog &dialog) {
        for (const QString &name : refused) {
            typeAndRename(dialog, name);
            EXPECT_TRUE(dialog.isVisible()) << name.toStdString();
            EXPECT_EQ(dialog.txtReName->selectedText(), name);
        }
        // Esc is the dialog's Cancel; it never reaches the main window.
        QTest::keyClick(dialog.txtReName, Qt::Key_Escape);
    }});
    renameFromMenu();
    // One message for each name, in the same order, so shown()[0] belongs to "b.txt" and
    // shown()[4] to "nowhere/a.txt".
    ASSERT_EQ(shown().size(), std::size(refused));
    for (const MessageRequest &box : shown()) {
        EXPECT_EQ(box.title, QStringLiteral("Pelkora - File Rename"));
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Unable to Rename the File\n\r"))) << ::testing::PrintToString(box);
        // The opening text is 27 characters long, counting "\n\r", so a size above 28 means that a
        // reason follows it.
        EXPECT_GT(box.text.size(), 28) << "no reason given";
        EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    }
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("already exists")));
    EXPECT_EQ(shown()[4].text, QStringLiteral("Unable to Rename the File\n\rThere is no Folder \"nowhere\" in the "
                                              "File's Directory"));
    EXPECT_EQ(contentOf(tree.path("a.txt")), "A");
    EXPECT_EQ(contentOf(tree.path("b.txt")), "B");
    // The absolute path to docs/a.txt was joined below the tree, so it didn't reach the real docs
    // folder.
    EXPECT_FALSE(exists(tree.path("docs/a.txt")));
    EXPECT_EQ(endCount, 0);
}

TEST_F(RenameFileTest, ANameWithAFolderMovesTheFileIntoThatFolder)
{
    tree.file("docs/taken.txt", "T");
    clickFile("a.txt");
    Driver driver(main(), {[](RenameDialog &dialog) {
        typeAndRename(dialog, QStringLiteral("docs/taken.txt"));
        ASSERT_TRUE(dialog.isVisible());
        typeAndRename(dialog, QStringLiteral("docs/moved.txt"));
        EXPECT_FALSE(dialog.isVisible());
        // An open dialog would keep renameFromMenu() from returning, so it is closed even when the
        // check fails.
        if (dialog.isVisible())
            dialog.reject();
    }});
    renameFromMenu();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("already exists"))) << ::testing::PrintToString(shown()[0]);
    EXPECT_EQ(contentOf(tree.path("docs/taken.txt")), "T");
    EXPECT_EQ(contentOf(tree.path("docs/moved.txt")), "A");
    EXPECT_FALSE(exists(tree.path("a.txt")));
    // The list shows the current directory alone, so the file moved into docs drops out of it.
    EXPECT_EQ(names(single()), (std::vector<QByteArray>{"b.txt", "c.txt"}));
}

TEST_F(RenameFileTest, TheTextIsJoinedAsTypedSoItCanLeadOut)
{
    tree.file("docs/inner.txt", "inner");
    openDirectory("docs");
    clickFile("inner.txt");
    Driver driver(main(), {renameTo(QStringLiteral("../up.txt"))});
    renameFromMenu();
    EXPECT_TRUE(shown().empty()) << ::testing::PrintToString(shown());
    EXPECT_EQ(contentOf(tree.path("up.txt")), "inner");
    EXPECT_FALSE(exists(tree.path("docs/inner.txt")));
}

TEST_F(RenameFileTest, AFailedRenameCanBeRetriedWithAnotherName)
{
    clickFile("a.txt");
    Driver driver(main(), {[](RenameDialog &dialog) {
        typeAndRename(dialog, QStringLiteral("c.txt"));
        ASSERT_TRUE(dialog.isVisible());
        typeAndRename(dialog, QStringLiteral("e.txt"));
        EXPECT_FALSE(dialog.isVisible());
    }});
    renameFromMenu();
    // One message for "c.txt", which is in use, and none for "e.txt", which succeeds in the same
    // dialog.
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(contentOf(tree.path("c.txt")), "C");
    EXPECT_EQ(contentOf(tree.path("e.txt")), "A");
}

TEST_F(RenameFileTest, AfterADirectoryChangeTheDirectoryIsRenamedInItsParent)
{
    tree.file("docs/inner.txt", "inner");
    // No file is clicked after the change, so the current path is docs itself. "papers" is joined
    // to the part before it, the tree's root, and the directory is renamed with its content.
    openDirectory("docs");
    Driver driver(main(), {renameTo(QStringLiteral("papers"))});
    renameFromMenu();
    EXPECT_EQ(contentOf(tree.path("papers/inner.txt")), "inner");
    EXPECT_FALSE(exists(tree.path("docs")));
}

TEST_F(RenameFileTest, MultipleWalkOffersEachSelectedFileInListOrder)
{
    useMultipleList();
    // Clicked in the order c, a, b so that the captions below, a, b, c, can only come from the
    // list's order.
    selectInMultiple({"c.txt", "a.txt", "b.txt"});
    std::vector<QString> captions;
    const auto record = [&](Driver::Step step) {
        // Wraps a step so that the title is stored first, since the step may close the dialog. The
        // step is held by copy and captions by reference, so captions has to outlive the driver.
        return [&captions, step](RenameDialog &dialog) {
            captions.push_back(dialog.windowTitle());
            step(dialog);
        };
    };
    // Cancelling b.txt skips that file and the walk goes on: a.txt becomes first.txt, b.txt stays
    // and c.txt becomes third.txt.
    Driver driver(main(), {record(renameTo(QStringLiteral("first.txt"))), record(cancel()),
                           record(renameTo(QStringLiteral("third.txt")))});
    renameFromMenu();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], (MessageRequest{QStringLiteral("Do you really wish to rename all 3 files"),
                                          QStringLiteral("Pelkora - File Deletion"), MessageIcon::Question,
                                          MessageButtons::YesNo}));
    EXPECT_EQ(driver.unexpected(), 0);
    EXPECT_EQ(captions, (std::vector<QString>{QFile::decodeName(tree.path("a.txt")),
                                              QFile::decodeName(tree.path("b.txt")),
                                              QFile::decodeName(tree.path("c.txt"))}));
    EXPECT_EQ(names(multiple()), (std::vector<QByteArray>{"b.txt", "first.txt", "third.txt"}));
    EXPECT_TRUE(multiple()->selectedNames().empty());
    // The last file offered becomes the current one, under its old name.
    EXPECT_EQ(state().currentFilePath, tree.path("c.txt"));
}

TEST_F(RenameFileTest, MultipleQuestionOnlyForTwoOrMore)
{
    useMultipleList();
    selectInMultiple({"a.txt", "b.txt"});
    fakes.messages.answers = {MessageAnswer::No};
    {
        // No steps are given, as the answer No has to keep the walk from opening a dialog. The
        // block ends this driver before the next one is made.
        Driver refusedWalk(main(), {});
        renameFromMenu();
        EXPECT_EQ(shown().size(), 1u);
        EXPECT_EQ(refusedWalk.opened(), 0);
        EXPECT_EQ(multiple()->selectedNames(), (std::vector<QByteArray>{"a.txt", "b.txt"}));
    }
    // One file: no question even with Confirm Deletions on, one dialog.
    multiple()->clearSelection();
    selectInMultiple({"b.txt"});
    {
        Driver one(main(), {renameTo(QStringLiteral("bee.txt"))});
        renameFromMenu();
        // Still the one question from the first block, so a single file was renamed without
        // asking.
        EXPECT_EQ(shown().size(), 1u);
        EXPECT_EQ(one.opened(), 1);
        EXPECT_EQ(contentOf(tree.path("bee.txt")), "B");
    }
    // None: no dialog; the list is re-read.
    tree.file("new.txt");
    Driver none(main(), {});
    renameFromMenu();
    EXPECT_EQ(none.opened(), 0);
    // new.txt was put on disk without the program's help, so it can be listed only if the
    // directory was read again.
    EXPECT_EQ(names(multiple()), (std::vector<QByteArray>{"a.txt", "bee.txt", "c.txt", "new.txt"}));
}

TEST_F(RenameFileTest, HelpAndCentring)
{
    clickFile("a.txt");
    Driver driver(main(), {[](RenameDialog &dialog) {
        testing::expectDialogFace(
            {dialog.lblReName, dialog.txtReName, dialog.cmdReName, dialog.cmdCancel, dialog.mnuHelp});
        dialog.mnuHelp->click();
        EXPECT_TRUE(dialog.isVisible());
        const QRect screen = dialog.screen()->geometry();
        const QRect outer = dialog.frameGeometry();
        EXPECT_EQ(outer.left(), (screen.width() - outer.width()) / 2);
        EXPECT_EQ(outer.top(), (screen.height() - outer.height()) / 2);
        // size() leaves out the window frame, which the centring above includes.
        EXPECT_EQ(dialog.size(), QSize(348, 97));
        dialog.close();  // the close box is Cancel
    }});
    renameFromMenu();
    EXPECT_EQ(fakes.help.topics, (std::vector<qint32>{8001}));
    EXPECT_EQ(state().helpContextId, 8001);
    EXPECT_EQ(contentOf(tree.path("a.txt")), "A");
}

} // namespace
} // namespace pelkora
