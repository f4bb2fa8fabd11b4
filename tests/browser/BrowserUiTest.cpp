/*
 * Checks how one click in a browser list moves the rest of the main window: the current path, the
 * name of the list last used, the path caption, and the picture or text pane. Each test runs
 * against a fresh tree built by makeTree(), acts through the fixture's clickFile() and
 * openDirectory(), then reads the widgets and state() back. Checks within a test build on each
 * other, since a pane or path left by one click is what the next click must replace or keep.
 * VolumesUiTest reuses the same tree with a second volume mounted inside it.
 */
#include "support/ProgramFixture.h"
#include "ui/DirectoryListView.h"
#include "ui/DriveList.h"
#include "ui/FileListView.h"
#include "ui/PathPanel.h"
#include "ui/PictureBox.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace pelkora {
namespace {

// Encodes a plain red image in memory, so the tree needs no picture files from outside. Tests tell
// pictures apart by their size alone, so each caller passes its own width.
QByteArray bitmapBytes(const char *format, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

class BrowserUiTest : public testing::ProgramFixture {
protected:
    void makeTree() override
    {
        // The CR LF ending must show as a single line break, the same as the bare LF after it.
        tree.file("letter.txt", "Dear Ada,\r\nhello.\n");
        tree.file("logo.bmp", bitmapBytes("BMP", 20, 10));
        // A picture whose name has no dot. Its width of 30, against 20 for logo.bmp, proves that
        // this file was decoded and not the one before.
        tree.file("logobmp", bitmapBytes("BMP", 30, 10));
        // Holds text on purpose: with the suffix in capitals the file is expected in the text
        // pane, so its bytes must be readable there.
        tree.file("photo.BMP", "not shown as a picture\n");
        tree.file("icon.ico", bitmapBytes("ICO", 16, 16));
        tree.file("broken.bmp", "BM not really");
        tree.file("tool.exe", "MZ tool text\n");
        tree.file("tool.com", "MZ com text\n");
        tree.file("SETUP.EXE", "setup text\n");
        // The byte 0xff is never valid in UTF-8, so this name survives only where paths are kept
        // as bytes.
        tree.file("bad\xff.txt", "odd name\n");
        tree.fifo("pipe.txt");
        tree.file("docs/inner.txt", "inside\n");
        tree.file("docs/more/deep.txt", "deeper\n");
    }

    QString shownText() { return main().txtDisplay3->toPlainText(); }
};

TEST_F(BrowserUiTest, StartsInTheStartDirectory)
{
    EXPECT_EQ(main().dirCurrent->path(), tree.path());
    EXPECT_EQ(main().fleCurrent->directory(), tree.path());
    // The hidden list follows the directory too, so switching lists later finds it in the right
    // place.
    EXPECT_EQ(main().fleMultipleCurrent->directory(), tree.path());
    EXPECT_TRUE(main().fleCurrent->isVisible());
    EXPECT_FALSE(main().fleMultipleCurrent->isVisible());
    EXPECT_TRUE(main().picDisplay->isVisible());
    EXPECT_FALSE(main().txtDisplay2->isVisible());
    EXPECT_FALSE(main().txtDisplay3->isVisible());
    EXPECT_EQ(main().fleCurrent->patterns().text(), QStringLiteral("*.*"));
    // Empty means that no list has been used yet; filling the lists at the start must not count as
    // a click.
    EXPECT_EQ(state().lastListClicked, QString());
}

TEST_F(BrowserUiTest, ClickingATextFileShowsItInTheScrollingPane)
{
    clickFile("letter.txt");
    EXPECT_EQ(state().currentFilePath, tree.path("letter.txt"));
    EXPECT_EQ(state().lastListClicked, QStringLiteral("Single"));
    EXPECT_EQ(main().pnlPath->caption(), QFile::decodeName(tree.path("letter.txt")));
    EXPECT_FALSE(main().picDisplay->isVisible());
    EXPECT_TRUE(main().txtDisplay3->isVisible());
    EXPECT_EQ(shownText(), QStringLiteral("Dear Ada,\nhello.\n"));
    EXPECT_TRUE(main().txtDisplay3->isReadOnly());
}

TEST_F(BrowserUiTest, PictureTextAndExecutableChoice)
{
    struct Case {
        const char *file;
        bool picture;      // picDisplay shown with a picture
        QSize size;        // the picture's size, when shown
        const char *text;  // the text shown otherwise
    };
    const Case cases[] = {
        {"logo.bmp", true, {20, 10}, ""},
        {"logobmp", true, {30, 10}, ""},
        {"icon.ico", true, {16, 16}, ""},
        {"photo.BMP", false, {}, "not shown as a picture\n"},
        {"SETUP.EXE", false, {}, "setup text\n"},
    };
    for (const Case &c : cases) {
        clickFile(c.file);
        EXPECT_EQ(main().picDisplay->isVisible(), c.picture) << c.file;
        // Text is compared only for files that are not pictures; for pictures the size identifies
        // the file.
        if (c.picture)
            EXPECT_EQ(main().picDisplay->picture().size(), c.size) << c.file;
        else
            EXPECT_EQ(shownText(), QString::fromLatin1(c.text)) << c.file;
    }

    // With executables off, an executable after a picture keeps the picture.
    const std::pair<const char *, const char *> executables[] = {{"tool.exe", "MZ tool text\n"},
                                                                 {"tool.com", "MZ com text\n"}};
    // Each round turns the option off first, because the round before leaves it on. Clicking
    // logo.bmp then puts a picture in place, so that keeping it can be told from showing nothing.
    for (const auto &[file, text] : executables) {
        main().chkExecutable->setChecked(false);
        clickFile("logo.bmp");
        clickFile(file);
        EXPECT_TRUE(main().picDisplay->isVisible()) << file;
        EXPECT_FALSE(main().picDisplay->picture().isNull()) << file;
        EXPECT_EQ(main().txtDisplay3->toPlainText(), QString()) << file;
        // The path moves to the executable although the pane still shows the earlier picture.
        EXPECT_EQ(state().currentFilePath, tree.path(file)) << file;

        main().chkExecutable->setChecked(true);
        // The row is already current here, so this also needs a click on the current row to show
        // the file again.
        clickFile(file);
        EXPECT_FALSE(main().picDisplay->isVisible()) << file;
        EXPECT_EQ(shownText(), QString::fromLatin1(text)) << file;
    }
}

TEST_F(BrowserUiTest, BadFilesLeaveTheProgramUsable)
{
    // A picture that can't be decoded still gets the picture pane, holding a null picture; its
    // bytes don't fall back to text.
    clickFile("broken.bmp");
    EXPECT_TRUE(main().picDisplay->isVisible());
    EXPECT_TRUE(main().picDisplay->picture().isNull());

    // A FIFO is never opened for reading, so nothing blocks.
    main().chkFileDisplayOptions[3]->setChecked(true);
    // System files are left out by default, and the option takes effect on a sync, so without this
    // call pipe.txt would have no row to click.
    browser().syncFileList();
    // Puts text in the pane first, so the empty pane after pipe.txt can't be a leftover.
    clickFile("letter.txt");
    clickFile("pipe.txt");
    EXPECT_TRUE(main().txtDisplay3->isVisible());
    EXPECT_EQ(shownText(), QString());

    // A file removed after it was listed shows an empty pane.
    ::unlink(tree.path("SETUP.EXE").constData());
    // No sync follows the removal, so the row is still there to be clicked.
    clickFile("SETUP.EXE");
    EXPECT_EQ(shownText(), QString());

    clickFile("bad\xff.txt");
    EXPECT_EQ(state().currentFilePath, tree.path("bad\xff.txt"));
    // The caption is decoded text, where the invalid byte becomes U+FFFD, while currentFilePath
    // above keeps the byte itself and can still open the file.
    EXPECT_TRUE(main().pnlPath->caption().endsWith(QStringLiteral("bad\ufffd.txt")));
    EXPECT_EQ(shownText(), QStringLiteral("odd name\n"));
}

TEST_F(BrowserUiTest, DirectoryChangeMovesTheFileListButNotThePathPanel)
{
    clickFile("letter.txt");
    openDirectory("docs");
    EXPECT_EQ(main().dirCurrent->path(), tree.path("docs"));
    EXPECT_EQ(state().currentFilePath, tree.path("docs"));
    // Opening a folder changes the current path but not the caption, which goes on naming the last
    // file chosen.
    EXPECT_EQ(main().pnlPath->caption(), QFile::decodeName(tree.path("letter.txt")));
    // Only inner.txt counts: the subfolder "more" belongs to the directory list.
    ASSERT_EQ(main().fleCurrent->count(), 1);
    EXPECT_EQ(main().fleCurrent->name(0), "inner.txt");

    clickFile("inner.txt");
    EXPECT_EQ(state().currentFilePath, tree.path("docs/inner.txt"));
    EXPECT_EQ(shownText(), QStringLiteral("inside\n"));

    // The directory list shows the folders from the root down, then the children.
    openDirectory("more");
    const DirectoryListView *dirs = main().dirCurrent;
    EXPECT_EQ(dirs->row(0).path, "/");
    EXPECT_EQ(dirs->row(dirs->count() - 1).path, tree.path("docs/more"));
    openDirectory("/");
    EXPECT_EQ(state().currentFilePath, "/");
}

TEST_F(BrowserUiTest, NoCurrentItemGivesAPathEndingInTheSeparator)
{
    clickFile("logo.bmp");
    openDirectory("docs");
    // Opening docs left no item current, so the path is the directory, a separator and an empty
    // name.
    browser().showSelectedFile(main().fleCurrent);
    EXPECT_EQ(state().currentFilePath, tree.path("docs") + '/');
    EXPECT_TRUE(main().picDisplay->isVisible());  // the picture stays
}

TEST_F(BrowserUiTest, SwitchingListsKeepsDirectoryAndEndsWithAnEmptyPane)
{
    openDirectory("docs");
    clickFile("inner.txt");

    program->preferences().chkMultiSelect->setChecked(true);
    browser().switchFileList();
    EXPECT_TRUE(main().fleMultipleCurrent->isVisible());
    EXPECT_FALSE(main().fleCurrent->isVisible());
    EXPECT_TRUE(main().mnuMultiSelect->isChecked());
    EXPECT_EQ(main().fleMultipleCurrent->directory(), tree.path("docs"));
    // The switch itself records the list now in use, with no click in it.
    EXPECT_EQ(state().lastListClicked, QStringLiteral("Multiple"));
    EXPECT_EQ(shownText(), QString());
    EXPECT_EQ(browser().activeFileList(), main().fleMultipleCurrent);

    program->preferences().chkMultiSelect->setChecked(false);
    browser().switchFileList();
    EXPECT_TRUE(main().fleCurrent->isVisible());
    EXPECT_FALSE(main().mnuMultiSelect->isChecked());
    // The single list kept inner.txt as its current item while hidden, so switching back shows
    // that file again.
    EXPECT_EQ(state().currentFilePath, tree.path("docs/inner.txt"));
    EXPECT_EQ(shownText(), QStringLiteral("inside\n"));
}

TEST_F(BrowserUiTest, MultipleListExtendsWithShiftAndTogglesWithCtrl)
{
    program->preferences().chkMultiSelect->setChecked(true);
    browser().switchFileList();
    FileListView *list = main().fleMultipleCurrent;
    testing::clickRow(list, rowOf(list, "SETUP.EXE"));
    // The range runs upwards from the SETUP.EXE row to icon.ico and takes in both ends: six names.
    testing::clickRow(list, rowOf(list, "icon.ico"), Qt::ShiftModifier);
    // Ctrl adds a seventh name outside the range and leaves the six selected.
    testing::clickRow(list, rowOf(list, "broken.bmp"), Qt::ControlModifier);
    // Names sort regardless of case: SETUP.EXE comes after photo.BMP.
    EXPECT_EQ(list->selectedNames(), (std::vector<QByteArray>{"broken.bmp", "icon.ico", "letter.txt", "logo.bmp",
                                                              "logobmp", "photo.BMP", "SETUP.EXE"}));
    EXPECT_EQ(state().currentFilePath, tree.path("broken.bmp"));
}

TEST_F(BrowserUiTest, PatternFiltersTheActiveList)
{
    // Patterns are split at the semicolon and ignore case: *.TXT lets letter.txt through.
    program->preferences().txtFileTypes->setText(QStringLiteral("*.TXT;*.ico"));
    program->preferences().chkMultiSelect->setChecked(true);
    browser().switchFileList();
    // pipe.txt is a FIFO, a system file, which the options leave out.
    EXPECT_EQ(names(main().fleMultipleCurrent), (std::vector<QByteArray>{"bad\xff.txt", "icon.ico", "letter.txt"}));
}

TEST_F(BrowserUiTest, AttributeOptionsApplyOnTheNextSync)
{
    // Made after the list was first read, so the sync below must bring in both the new file and
    // the option.
    tree.file(".secret", "x");
    main().chkFileDisplayOptions[4]->setChecked(true);
    browser().syncFileList();
    // The dot sorts before letters, which puts the hidden file in the first row.
    EXPECT_EQ(main().fleCurrent->name(0), ".secret");
    EXPECT_TRUE(main().dirCurrent->showHidden());
}

TEST_F(BrowserUiTest, GainingTheFocusChoosesNoFile)
{
    // Each way a list gains the focus: Tab, Shift+Tab, the window activated
    // again after a message box, the other list hidden, a shortcut.
    const Qt::FocusReason reasons[] = {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ActiveWindowFocusReason,
                                       Qt::OtherFocusReason, Qt::ShortcutFocusReason};
    main().activateWindow();
    // A widget gets the keyboard focus only in an active window, so the hasFocus() checks below
    // depend on this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    clickFile("letter.txt");
    // Leaves the lists without a current item, and the path (docs) different from the caption
    // (letter.txt), so a change to either would show.
    openDirectory("docs");
    for (FileListView *list : {main().fleCurrent, main().fleMultipleCurrent}) {
        // A hidden widget can't take the focus. Showing the list directly, without
        // switchFileList(), keeps lastListClicked at "Single" for both lists.
        list->setVisible(true);
        for (Qt::FocusReason reason : reasons) {
            // Moves the focus away first, so that each setFocus() below is a real gain with its
            // own reason.
            main().txtDisplay3->setFocus(Qt::OtherFocusReason);
            ASSERT_FALSE(list->currentIndex().isValid());
            // A Qt item view with no current item normally makes its first one current when it
            // gains the focus other than by mouse; here that would count as choosing a file.
            list->setFocus(reason);
            ASSERT_TRUE(list->hasFocus());
            EXPECT_FALSE(list->currentIndex().isValid()) << list->objectName().toStdString() << " " << reason;
            EXPECT_EQ(state().currentFilePath, tree.path("docs")) << reason;
            EXPECT_EQ(state().lastListClicked, QStringLiteral("Single")) << reason;
            EXPECT_EQ(main().pnlPath->caption(), QFile::decodeName(tree.path("letter.txt"))) << reason;
        }
    }

    // A key that moves the selection is a choice.
    main().fleCurrent->setFocus(Qt::TabFocusReason);
    // With nothing current, Down lands on inner.txt, the only row.
    QTest::keyClick(main().fleCurrent, Qt::Key_Down);
    EXPECT_EQ(state().currentFilePath, tree.path("docs/inner.txt"));
    EXPECT_EQ(shownText(), QStringLiteral("inside\n"));
}

TEST_F(BrowserUiTest, AMiddleClickChoosesNothing)
{
    // Compared at the end, so the test doesn't depend on what the path is at the start.
    const QByteArray before = state().currentFilePath;
    for (FileListView *list : {main().fleCurrent, main().fleMultipleCurrent}) {
        list->setVisible(true);
        testing::clickRow(list, rowOf(list, "letter.txt"), {}, Qt::MiddleButton);
        EXPECT_FALSE(list->currentIndex().isValid()) << list->objectName().toStdString();
        EXPECT_TRUE(list->selectedNames().empty()) << list->objectName().toStdString();
    }
    EXPECT_EQ(state().lastListClicked, QString());
    EXPECT_EQ(state().currentFilePath, before);
}

// A second volume mounted at docs/.
class VolumesUiTest : public BrowserUiTest {
protected:
    void makeTree() override
    {
        BrowserUiTest::makeTree();
        // The order gives the indexes used with chooseVolume(): 0 is the root, 1 is docs.
        fakes.volumes.points = {"/", tree.path("docs")};
    }
};

TEST_F(VolumesUiTest, EachVolumeKeepsItsOwnCurrentDirectory)
{
    DriveList *drives = main().drvCurrent;
    EXPECT_EQ(drives->currentVolume(), "/");
    drives->chooseVolume(1);
    EXPECT_EQ(main().dirCurrent->path(), tree.path("docs"));
    EXPECT_EQ(state().currentFilePath, tree.path("docs"));
    openDirectory("more");

    drives->chooseVolume(0);
    // Returning to the root volume gives the folder it was left in, the start directory, and not
    // "/".
    EXPECT_EQ(main().dirCurrent->path(), tree.path());
    EXPECT_EQ(main().fleCurrent->directory(), tree.path());

    drives->chooseVolume(1);
    // Likewise docs comes back at "more", where it was left, and not at its mount point.
    EXPECT_EQ(main().dirCurrent->path(), tree.path("docs/more"));
    EXPECT_EQ(main().fleCurrent->directory(), tree.path("docs/more"));

    // Picking the chosen volume again from the drop-down list is no drive change.
    clickFile("deep.txt");
    QComboBox *combo = drives;
    combo->showPopup();
    QAbstractItemView *popup = drives->view();
    // Row 1 is the volume already chosen. Treating it as a change would replace the path of
    // deep.txt with a folder and drop the current item.
    testing::clickRow(popup, 1);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(state().currentFilePath, tree.path("docs/more/deep.txt"));
    EXPECT_EQ(main().fleCurrent->currentItemName(), "deep.txt");
    // Another volume from the same list is.
    combo->showPopup();
    testing::clickRow(popup, 0);
    EXPECT_EQ(state().currentFilePath, tree.path());

    // Walking out of a volume's folders selects the volume that holds the path.
    openDirectory("/");
    EXPECT_EQ(drives->currentVolume(), "/");
}

} // namespace
} // namespace pelkora
