/*
 * Drives the New File dialog from the menu of a running main window and checks the file made, the
 * file list and the messages shown. The dialog is not modal, so openDialog() returns it while it
 * stays open and the tests can go on to use both windows. A creation that works closes the dialog;
 * one that fails shows a message and leaves it open for another name. The directory used is the
 * program's current one at the moment of the click, or its parent when that directory is gone.
 */
#include "app/MainWindow.h"
#include "fileops/FileOpsFixture.h"
#include "fileops/NewFileDialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace pelkora {
namespace {

using testing::contentOf;
using testing::exists;

class NewFileTest : public testing::FileOpsFixture {
protected:
    // docs/sub/deeper gives three nested folders, so a test can remove the lowest ones and see how
    // far up a creation falls back.
    void makeTree() override
    {
        tree.file("a.txt", "A");
        tree.file("docs/sub/deeper/deep.txt", "deep");
    }

    // Opens the dialog from the menu; it stays open while the test goes on.
    NewFileDialog *openDialog()
    {
        main().mnuNewFile->trigger();
        auto *dialog = main().findChild<NewFileDialog *>();
        // EXPECT and not ASSERT, which returns without a value and so can't be used in a function
        // that returns one. A caller can therefore get a null pointer after a failure.
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }

    static void create(NewFileDialog *dialog, const QString &name)
    {
        // A refused name stays in the field, so it is cleared before the next one is typed. After
        // a success the dialog closes, so a caller that looks at it again needs a QPointer.
        dialog->txtNewFile->clear();
        QTest::keyClicks(dialog->txtNewFile, name);
        dialog->cmdCreate->click();
    }

    static bool closedAndGone(QPointer<NewFileDialog> dialog)
    {
        // The closed dialog is destroyed by a deferred delete event, which is delivered here by
        // hand; the QPointer becomes null once the dialog is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }

    void expectOneFailure(const QString &reason)
    {
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0], (MessageRequest{QStringLiteral("Unable to Create the New File\n\r") + reason,
                                              QStringLiteral("Pelkora - New File"), MessageIcon::Exclamation,
                                              MessageButtons::Ok}));
    }
};

TEST_F(NewFileTest, AfterADirectoryChangeTheFileGoesIntoThatDirectory)
{
    openDirectory("docs");
    QPointer<NewFileDialog> dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("frmNewFile"));
    EXPECT_EQ(dialog->windowTitle(), QString());
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
    EXPECT_EQ(dialog->lblNewFile->text(), QStringLiteral("Enter the Name for the New File"));
    EXPECT_EQ(dialog->txtNewFile->text(), QString());
    EXPECT_EQ(dialog->focusWidget(), dialog->txtNewFile);
    QTest::keyClicks(dialog->txtNewFile, QStringLiteral("new.txt"));
    QTest::keyClick(dialog->txtNewFile, Qt::Key_Return);
    EXPECT_TRUE(closedAndGone(dialog));
    EXPECT_EQ(contentOf(tree.path("docs/new.txt")), "");
    // docs holds only a folder, so the new file is the list's single entry: folders are not listed
    // and the list has been refreshed.
    EXPECT_EQ(names(single()), (std::vector<QByteArray>{"new.txt"}));
    EXPECT_TRUE(shown().empty());
}

TEST_F(NewFileTest, AfterAFileClickTheFileGoesBesideIt)
{
    clickFile("a.txt");
    NewFileDialog *dialog = openDialog();
    create(dialog, QStringLiteral("beside.txt"));
    EXPECT_EQ(contentOf(tree.path("beside.txt")), "");
    EXPECT_EQ(names(single()), (std::vector<QByteArray>{"a.txt", "beside.txt"}));
}

TEST_F(NewFileTest, ANameInUseKeepsItsContentAndTheDialogOpen)
{
    clickFile("a.txt");
    QPointer<NewFileDialog> dialog = openDialog();
    create(dialog, QStringLiteral("a.txt"));
    expectOneFailure(QStringLiteral("A File with that Name already exists"));
    EXPECT_EQ(contentOf(tree.path("a.txt")), "A");
    ASSERT_TRUE(dialog && dialog->isVisible());
    // The refused name is left selected, so typing replaces it.
    EXPECT_EQ(dialog->txtNewFile->selectedText(), QStringLiteral("a.txt"));

    // Esc is the dialog's Cancel, not the main window's Quit.
    QTest::keyClick(dialog->txtNewFile, Qt::Key_Escape);
    EXPECT_TRUE(closedAndGone(dialog));
    EXPECT_EQ(endCount, 0);
}

// The text is joined as typed: a folder in it takes the file, when there is one.
TEST_F(NewFileTest, AFolderTypedTakesTheFile)
{
    clickFile("a.txt");
    QPointer<NewFileDialog> dialog = openDialog();
    create(dialog, QStringLiteral("missing/x.txt"));
    create(dialog, QStringLiteral("docs/"));
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text,
              QStringLiteral("Unable to Create the New File\n\r") + QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_EQ(shown()[1].text, QStringLiteral("Unable to Create the New File\n\rPlease Enter a Name for the File"));
    ASSERT_TRUE(dialog && dialog->isVisible());
    create(dialog, QStringLiteral("docs/sub/x.txt"));
    EXPECT_TRUE(closedAndGone(dialog));
    EXPECT_EQ(contentOf(tree.path("docs/sub/x.txt")), "");
    EXPECT_EQ(shown().size(), 2u);
}

TEST_F(NewFileTest, TheMainWindowStaysUsableAndCreateReadsTheDirectoryThen)
{
    useMultipleList();
    NewFileDialog *dialog = openDialog();
    // The name is typed while the tree's root is current, and Create is clicked after the change
    // to docs. The file lands in docs, so the directory is read at the click; the text also
    // outlives the second menu call.
    QTest::keyClicks(dialog->txtNewFile, QStringLiteral("later.txt"));
    openDirectory("docs");
    // The menu again brings up the same dialog, not a second one.
    main().mnuNewFile->trigger();
    EXPECT_EQ(main().findChildren<NewFileDialog *>().size(), 1);
    dialog->cmdCreate->click();
    EXPECT_EQ(contentOf(tree.path("docs/later.txt")), "");
    EXPECT_FALSE(exists(tree.path("later.txt")));
    EXPECT_EQ(names(multiple()), (std::vector<QByteArray>{"later.txt"}));
}

// As root every directory takes new files; a directory removed while it is
// being browsed stands in for one that refuses them.
TEST_F(NewFileTest, ADirectoryThatRefusesSendsTheFileToItsParent)
{
    openDirectory("docs");
    openDirectory("sub");
    ASSERT_EQ(::unlink(tree.path("docs/sub/deeper/deep.txt").constData()), 0);
    ASSERT_EQ(::rmdir(tree.path("docs/sub/deeper").constData()), 0);
    ASSERT_EQ(::rmdir(tree.path("docs/sub").constData()), 0);
    // The program still points at the removed folder, which is what makes the first attempt fail.
    ASSERT_EQ(state().currentFilePath, tree.path("docs/sub"));
    NewFileDialog *dialog = openDialog();
    create(dialog, QStringLiteral("second.txt"));
    EXPECT_EQ(contentOf(tree.path("docs/second.txt")), "");
    EXPECT_TRUE(shown().empty());
}

TEST_F(NewFileTest, NeitherPlaceTakingTheFileIsReported)
{
    openDirectory("docs");
    openDirectory("sub");
    openDirectory("deeper");
    ASSERT_EQ(::unlink(tree.path("docs/sub/deeper/deep.txt").constData()), 0);
    ASSERT_EQ(::rmdir(tree.path("docs/sub/deeper").constData()), 0);
    ASSERT_EQ(::rmdir(tree.path("docs/sub").constData()), 0);
    QPointer<NewFileDialog> dialog = openDialog();
    create(dialog, QStringLiteral("lost.txt"));
    expectOneFailure(QString::fromLocal8Bit(std::strerror(ENOENT)));
    // The fallback goes up one level only: docs/sub/deeper and docs/sub are gone, and docs, though
    // it exists, does not get the file.
    EXPECT_FALSE(exists(tree.path("docs/lost.txt")));
    EXPECT_TRUE(dialog && dialog->isVisible());
}

TEST_F(NewFileTest, HelpCentringAndCloseBox)
{
    QPointer<NewFileDialog> dialog = openDialog();
    testing::expectDialogFace(
        {dialog->lblNewFile, dialog->txtNewFile, dialog->cmdCreate, dialog->cmdCancel, dialog->mnuHelp});
    dialog->mnuHelp->click();
    EXPECT_EQ(fakes.help.topics, (std::vector<qint32>{9001}));
    EXPECT_EQ(state().helpContextId, 9001);
    const QRect screen = dialog->screen()->geometry();
    const QRect outer = dialog->frameGeometry();
    // The whole frame is centred, title bar included: with a screen 800 wide and a frame 300 wide,
    // left is (800 - 300) / 2 = 250.
    EXPECT_EQ(outer.left(), (screen.width() - outer.width()) / 2);
    EXPECT_EQ(outer.top(), (screen.height() - outer.height()) / 2);
    dialog->close();
    EXPECT_TRUE(closedAndGone(dialog));
    // Closing by the window's close box makes no file.
    EXPECT_EQ(names(single()), (std::vector<QByteArray>{"a.txt"}));
}

} // namespace
} // namespace pelkora
