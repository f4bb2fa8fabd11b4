/*
 * Starts the program as a user would and checks the state it opens in, then the ways to leave it.
 * The fixture builds the program and counts its ends in endCount, which the looping tests set back
 * to 0 before they build the next program. Key tests first wait for an active window, and popups
 * are polled for, since both come and go through the event loop. Most sends of Esc go to a
 * control, but with a popup open they go to the window's surface.
 */
#include "support/ProgramFixture.h"
#include "support/ShowOrder.h"
#include "ui/DirectoryListView.h"
#include "ui/FileListView.h"
#include "ui/PathPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

namespace pelkora {
namespace {

using StartUpQuitTest = testing::ProgramFixture;

class StartOrderTest : public testing::ProgramFixture {
protected:
    // Left empty so that the test can attach its observer between building the program and
    // starting it.
    void SetUp() override {}
};

// Its first layout looks up the icon theme's folder icon, which the window's
// request need not wait for.
TEST_F(StartOrderTest, TheDirectoryListIsShownAfterTheWindowIsAskedFor)
{
    makeTree();
    makeProgram();
    DirectoryListView &list = *program->mainWindow().dirCurrent;
    // Must exist before startUp, or the show it records would already be over.
    testing::ShowOrder order(list);
    program->startUp();
    // One entry that is true means the list was shown exactly once, and the window had been asked
    // for by then.
    EXPECT_EQ(order.windowShownAtEachShow, std::vector<bool>{true});
    EXPECT_TRUE(list.isVisible());
    EXPECT_GT(list.model()->rowCount(), 0);
    waitForLists();
}

TEST_F(StartUpQuitTest, StartsAtTheTopLeftWithItsCaptionAndClock)
{
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(main().pos(), QPoint(0, 0));
    // The first tick has composed the caption from the initial title options.
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Pelkora - Tuesday, 3 September 1996 - 14:05:09"));
    EXPECT_TRUE(main().tmrClock->isActive());
    EXPECT_FALSE(program->preferences().isVisible());
    EXPECT_TRUE(state().wordWrapOff);
    EXPECT_FALSE(state().fromPreferences);
    EXPECT_EQ(state().releaseText, QStringLiteral("Version 2.03 - Released 5th May 1996"));
    // WordSize is the word size the program was built for, so a 64-bit build expects "64-bit".
    EXPECT_EQ(state().platformText, QStringLiteral("%1-bit").arg(QSysInfo::WordSize));
    EXPECT_EQ(state().listingFilePath, fakes.config.path() + QStringLiteral("/Pelkora.ini"));
    EXPECT_EQ(state().ownerName, QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(endCount, 0);
}

TEST_F(StartUpQuitTest, EscQuitsFromEveryControl)
{
    for (const char *name : {"dirCurrent", "fleCurrent", "lstSelection", "chkDeletions", "cmdAdd",
                             "chkFileDisplayOptions(2)", "frmMain"}) {
        endCount = 0;
        makeProgram();
        program->startUp();
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
        // findChild searches only below the window, so the window itself needs its own case. The
        // string_view makes == compare the text and not the pointers.
        QWidget *control = name == std::string_view("frmMain") ? &main() : main().findChild<QWidget *>(name);
        ASSERT_NE(control, nullptr) << name;
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_EQ(endCount, 1) << name;
    }
}

// Esc with a popup open closes the popup and nothing else; the next Esc
// quits. The keys come to the main window's surface, as a Wayland
// compositor sends them while a popup is open.
TEST_F(StartUpQuitTest, EscThatClosesAPopupOnlyClosesIt)
{
    // Each kind of popup brings its own test for being shown, because a tooltip is asked for
    // through QToolTip and the other two through activePopupWidget.
    const struct {
        const char *what;
        std::function<void(MainWindow &)> open;
        std::function<bool()> shown;
    } popups[] = {
        {"drop-down", [](MainWindow &w) { QTest::keyClick(w.windowHandle(), Qt::Key_Down, Qt::AltModifier); },
         [] { return QApplication::activePopupWidget() != nullptr; }},
        {"menu", [](MainWindow &w) { w.mnuFile->popup(w.mapToGlobal(QPoint(10, 10))); },
         [] { return QApplication::activePopupWidget() != nullptr; }},
        {"tooltip",
         [](MainWindow &w) { QToolTip::showText(w.mapToGlobal(QPoint(10, 10)), QStringLiteral("/a/b"), w.pnlPath); },
         [] { return QToolTip::isVisible(); }},
    };
    for (const auto &popup : popups) {
        endCount = 0;
        makeProgram();
        program->startUp();
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
        // Alt+Down must reach the drive list to open its drop-down.
        main().drvCurrent->setFocus();
        popup.open(main());
        ASSERT_TRUE(testing::eventually(popup.shown)) << popup.what;
        QTest::keyClick(main().windowHandle(), Qt::Key_Escape);
        // Waiting for the popup to go before the second Esc keeps that key from being spent on the
        // same popup.
        EXPECT_TRUE(testing::eventually([&] { return !popup.shown(); })) << popup.what;
        EXPECT_EQ(endCount, 0) << popup.what;
        QTest::keyClick(main().windowHandle(), Qt::Key_Escape);
        EXPECT_EQ(endCount, 1) << popup.what;
    }
}

// The keys an open menu passes on to the menu bar still reach it.
TEST_F(StartUpQuitTest, ArrowsInAnOpenMenuMoveAlongTheMenuBar)
{
    main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    QTest::keyClick(main().windowHandle(), Qt::Key_O, Qt::AltModifier);
    // The Right key is sent only once the Options menu is the active popup, since only an open
    // menu can hand it on to the menu bar.
    ASSERT_TRUE(testing::eventually([&] { return QApplication::activePopupWidget() == main().mnuOptions; }));
    QTest::keyClick(main().windowHandle(), Qt::Key_Right);
    EXPECT_TRUE(testing::eventually([&] { return QApplication::activePopupWidget() == main().mnuHelp; }));
    QTest::keyClick(main().windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(endCount, 0);
}

TEST_F(StartUpQuitTest, EveryWayOutEndsOnce)
{
    const std::function<void(MainWindow &)> ways[] = {
        [](MainWindow &w) { w.cmdQuit->click(); },
        [](MainWindow &w) { w.mnuFileItem[3]->trigger(); },
        [](MainWindow &w) { w.close(); },
    };
    for (const auto &way : ways) {
        endCount = 0;
        makeProgram();
        program->startUp();
        way(main());
        EXPECT_EQ(endCount, 1);
        EXPECT_TRUE(program->ended());
        // The clock must stop with the program, even though the window object still exists.
        EXPECT_FALSE(main().tmrClock->isActive());
        // Nothing after the end runs the way out again.
        main().close();
        main().cmdQuit->click();
        EXPECT_EQ(endCount, 1);
    }
}

} // namespace
} // namespace pelkora
