/*
 * Builds the main window on fake volumes and a fake directory reader and compares it with tables
 * of what it should look like: positions, captions, initial marks, fonts, focus order and menus.
 * Controls are mostly looked up by object name, so the tables pin those names as well. No test
 * here runs a command; each looks at a freshly made window, and some show it first. A deliberate
 * change to the window's layout, defaults or menus has to be made in these tables too.
 */
#include "app/MainWindow.h"

#include "ui/Twips.h"
#include "support/FakeServices.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include "ui/FileListView.h"
#include "ui/PictureBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QAction>
#include <QLabel>
#include <QMenu>

namespace pelkora {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    testing::FakeVolumes volumes;
    testing::FakeDirectoryReader reader;
    // Members are built in the order they are declared and destroyed in reverse, so both fakes
    // exist before the window is made from them and outlive it.
    MainWindow window{volumes, reader};

    // Searches the whole window, so controls inside frames are found too. A missing name is
    // recorded as a failure but does not end the test, and null is returned, so a loop over a
    // table has to check the result before using it.
    QWidget *control(const char *name)
    {
        QWidget *widget = window.findChild<QWidget *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

struct Place {
    const char *name;
    int left, top, width, height;  // twips, inside the client area or the frame
};

TEST_F(MainWindowTest, ControlsSitAtTheirPlaces)
{
    window.txtDisplay2.get();  // the text panes are made when first used
    // Positions count from the control's own parent, as geometry() does, which is why the boxes
    // inside a frame have small numbers. The two file lists share one rectangle, and so do
    // picDisplay and the two text panes, because they stand in for each other at the same place.
    const Place places[] = {
        {"drvCurrent", 80, 120, 3315, 315},      {"dirCurrent", 80, 600, 3315, 2505},
        {"fleCurrent", 3540, 120, 2490, 2985},   {"fleMultipleCurrent", 3540, 120, 2490, 2985},
        {"lstSelection", 60, 3360, 5955, 3375},  {"pnlPath", 75, 6900, 3675, 495},
        {"cmdAdd", 3900, 6960, 675, 375},        {"cmdEdit", 4680, 6960, 615, 375},
        {"cmdClear", 5400, 6960, 615, 375},      {"picDisplay", 6300, 120, 4695, 4575},
        {"txtDisplay2", 6300, 120, 4695, 4575},  {"txtDisplay3", 6300, 120, 4695, 4575},
        {"fraOptions", 6300, 4860, 4695, 1335},  {"chkHighBitFilter", 100, 165, 1935, 255},
        {"chkDeletions", 100, 480, 1935, 255},   {"chkMinimise", 2150, 180, 2415, 255},
        {"chkExecutable", 2150, 480, 2415, 255}, {"lblDeleteNote", 720, 840, 3225, 435},
        {"fraDisplay", 7215, 6240, 3795, 1215},  {"lblFileOptions", 100, 180, 1695, 255},
        {"chkFileDisplayOptions(0)", 1900, 240, 1815, 255}, {"chkFileDisplayOptions(1)", 80, 540, 1695, 255},
        {"chkFileDisplayOptions(2)", 1900, 540, 1815, 255}, {"chkFileDisplayOptions(3)", 80, 840, 1635, 255},
        {"chkFileDisplayOptions(4)", 1900, 840, 1815, 255}, {"cmdHelp", 6345, 6420, 735, 375},
        {"cmdQuit", 6345, 6960, 735, 375},
    };
    for (const Place &p : places) {
        if (QWidget *widget = control(p.name)) {
            // Each of the four numbers is converted by itself. The expected width is the converted
            // width, not the distance between two converted edges, which could differ by a pixel
            // through rounding.
            const QRect expected(twipsToPixels(p.left), twipsToPixels(p.top), twipsToPixels(p.width),
                                 twipsToPixels(p.height));
            EXPECT_EQ(widget->geometry(), expected) << p.name;
        }
    }
    // The window is shown before its inner size is read, since Qt may leave the sizes of child
    // widgets unsettled until then. The two lines are given in pixels, not twips: Line1 is one
    // pixel wide and Line4 one pixel high.
    window.show();
    EXPECT_EQ(window.centralWidget()->size(), QSize(742, 500));
    EXPECT_EQ(control("Line1")->geometry(), QRect(412, 8, 1, 488));
    EXPECT_EQ(control("Line4")->geometry(), QRect(5, 214, 403, 1));
}

struct Caption {
    const char *name;
    const char *caption;
    bool checked;
};

TEST_F(MainWindowTest, CaptionsAndInitialStates)
{
    // The ampersand marks the shortcut letter. text() returns it with the caption, so moving a
    // shortcut to another letter fails here as well.
    const Caption captions[] = {
        {"cmdAdd", "&Add", false},
        {"cmdEdit", "&Edit", false},
        {"cmdClear", "&Clear", false},
        {"chkHighBitFilter", "High &Bit Filter", false},
        {"chkDeletions", "Confirm &Deletions", true},
        {"chkMinimise", "&Minimise on Launch", true},
        {"chkExecutable", "Display E&xecutable Files", false},
        {"chkFileDisplayOptions(0)", "Exclusi&ve Display", false},
        {"chkFileDisplayOptions(1)", "&Read Only Files", false},
        {"chkFileDisplayOptions(2)", "A&rchive Files", false},
        {"chkFileDisplayOptions(3)", "&System Files", false},
        {"chkFileDisplayOptions(4)", "H&idden Files", false},
        {"cmdHelp", "&Help", false},
        {"cmdQuit", "&Quit", false},
    };
    for (const Caption &c : captions) {
        auto *button = qobject_cast<QAbstractButton *>(control(c.name));
        // The cast gives null both for a missing control and for one that is no button. Either
        // ends the test, because the next lines use the pointer.
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->text(), QString::fromLatin1(c.caption)) << c.name;
        EXPECT_EQ(button->isChecked(), c.checked) << c.name;
    }
    EXPECT_EQ(window.lblDeleteNote->text(),
              QStringLiteral("Press the Delete key to permanently delete the currently selected file"));
    EXPECT_EQ(window.lblFileOptions->text(), QStringLiteral("File Display Options"));
    EXPECT_TRUE(window.lblFileOptions->font().underline());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Pelkora"));
    EXPECT_EQ(window.tmrClock->interval(), 1000);
    // A coarse Qt timer may be off by 5 percent, which at this interval is 50 ms a tick.
    EXPECT_EQ(window.tmrClock->timerType(), Qt::PreciseTimer);
}

TEST_F(MainWindowTest, LookAndWindowFrame)
{
    const QFont font = window.cmdQuit->font();
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.pointSize(), 8);
    EXPECT_EQ(window.centralWidget()->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    // isVisibleTo tells whether a control would be seen if the window were shown, so the window
    // need not be shown here. Of the controls that share a place, just one may answer yes.
    EXPECT_FALSE(window.fleMultipleCurrent->isVisibleTo(&window));
    EXPECT_FALSE(window.txtDisplay2->isVisibleTo(&window));
    EXPECT_FALSE(window.txtDisplay3->isVisibleTo(&window));
    EXPECT_TRUE(window.picDisplay->isVisibleTo(&window));
}

// The text panes are made once a preview needs them, the same as they would
// have been with the window.
TEST_F(MainWindowTest, TextPanesMadeWhenFirstUsed)
{
    window.show();
    // Showing the window must not make a pane. ifMade() is used for the second look because,
    // unlike get(), it leaves an unmade pane unmade.
    EXPECT_EQ(window.findChild<QPlainTextEdit *>(), nullptr);
    EXPECT_EQ(window.txtDisplay3.ifMade(), nullptr);

    QPlainTextEdit *scrolling = window.txtDisplay3.get();
    // Asking for txtDisplay3 must have made txtDisplay2 too, so the panes come as a pair whichever
    // is needed first.
    QPlainTextEdit *wrapping = window.txtDisplay2.ifMade();
    ASSERT_NE(wrapping, nullptr);
    for (QPlainTextEdit *pane : {wrapping, scrolling}) {
        SCOPED_TRACE(pane->objectName().toStdString());
        EXPECT_EQ(pane->parentWidget(), window.centralWidget());
        EXPECT_FALSE(pane->isVisibleTo(&window));
        EXPECT_TRUE(pane->isReadOnly());
        // QFontInfo describes the font the system really found, not the one asked for, so a
        // proportional substitute fails here.
        EXPECT_TRUE(QFontInfo(pane->font()).fixedPitch());
        EXPECT_EQ(pane->font().pointSize(), 9);
        EXPECT_FALSE(pane->font().bold());
    }
    EXPECT_EQ(wrapping->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(wrapping->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(scrolling->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(scrolling->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Tab goes from the stored programs through the panes to the options.
    std::vector<QWidget *> tabbed;
    // Qt puts a new widget at the end of the focus chain, so panes made late need to be moved into
    // place. The walk starts after lstSelection, passes over whatever Tab does not stop at, and
    // ends at the third stop.
    for (QWidget *w = window.lstSelection->nextInFocusChain(); tabbed.size() < 3; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            tabbed.push_back(w);
    EXPECT_EQ(tabbed, (std::vector<QWidget *>{wrapping, scrolling, window.chkHighBitFilter}));
}

TEST_F(MainWindowTest, MenusInOrderWithCaptionsAndMarks)
{
    struct Item {
        const char *name;  // empty for a separator
        const char *caption;
        bool checked;
    };
    // A separator's text is replaced by an empty string, while its object name is kept. That is
    // why mnuLine stands in its table with a name and an empty caption, but the separator in the
    // Help menu has neither.
    const auto itemsOf = [](QMenu *menu) {
        std::vector<std::tuple<QString, QString, bool>> items;
        for (QAction *action : menu->actions())
            items.emplace_back(action->objectName(), action->isSeparator() ? QString() : action->text(),
                               action->isChecked());
        return items;
    };
    const auto expect = [&](QMenu *menu, std::initializer_list<Item> expected) {
        std::vector<std::tuple<QString, QString, bool>> want;
        for (const Item &i : expected)
            want.emplace_back(QLatin1String(i.name), QLatin1String(i.caption), i.checked);
        // The whole menu is compared at once, so an item that is missing, added or out of order
        // fails, not just a wrong caption.
        EXPECT_EQ(itemsOf(menu), want) << menu->objectName().toStdString();
    };
    expect(window.mnuFile, {{"mnuFileOpen", "&Open File Type", false},
                            {"mnuDeleteFile", "&Delete File", false},
                            {"mnuReName", "&Rename File", false},
                            {"mnuNewFile", "&New File", false},
                            {"mnuFileItem(0)", "&Execute", false},
                            {"mnuFileItem(1)", "E&dit", false},
                            {"mnuFileItem(2)", "", false},
                            {"mnuFileItem(3)", "E&xit", false}});
    expect(window.mnuOptions, {{"mnuSaveINIFile", "Sa&ve Settings Now", false},
                               {"mnuScreenSize", "&Screen Size", false},
                               {"mnuPreferences", "&Preferences", false},
                               {"mnuLine", "", false},
                               {"mnuGeneral", "&General", false},
                               {"mnuFileDisplay", "&File Display", false}});
    // itemsOf reads a menu's own actions and does not go down into submenus, so Screen Size,
    // General and File Display each need a table of their own.
    expect(window.mnuScreenSize, {{"mnuFull", "&Full Screen", true},
                                  {"mnuHalf", "&Half Screen", false},
                                  {"mnuQuarter", "&Quarter Screen", false}});
    // The marks on Confirm Deletions and Minimise on Launch match the checked boxes in
    // CaptionsAndInitialStates. A changed default has to be changed in both places.
    expect(window.mnuGeneral, {{"mnuHighBitFilter", "&High Bit Filter", false},
                               {"mnuConfirmDeletions", "&Confirm Deletions", true},
                               {"mnuMinimiseOnLaunch", "&Minimise on Launch", true},
                               {"mnuDisplayExecutableFiles", "&Display Executable File", false},
                               {"mnuWordWrap", "&Word Wrap", false},
                               {"mnuMultiSelect", "Mu&lti File Selection", false},
                               {"mnuSaveSettings", "&Save Settings on Exit", true}});
    expect(window.mnuFileDisplay, {{"mnuExclusiveDisplay", "&Exclusive Display", false},
                                   {"mnuReadOnlyfiles", "&Read Only Files", false},
                                   {"mnuSystemFiles", "&System Files", false},
                                   {"mnuArchiveFiles", "&Archive Files", false},
                                   {"mnuHiddenFiles", "&Hidden Files", false}});
    expect(window.mnuHelp, {{"mnuContents", "&Contents", false},
                            {"mnuVersion", "&Version History", false},
                            {"", "", false},
                            {"mnuHelpItem(0)", "&About", false}});
}

} // namespace
} // namespace pelkora
