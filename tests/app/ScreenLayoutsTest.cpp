/*
 * Runs the Full, Half and Quarter commands of the menu in a started program and compares the
 * window with a table of expected results. Each table row sets the check boxes, runs any earlier
 * commands, runs the command under test and states the size, positions, lists, separators and
 * marks it must leave. Small readers in the fixture turn the live window into plain values that
 * compare with ==. Each row gets a fresh program, so no row depends on the one before. The later
 * tests cover what a row cannot express: marks left alone, a window resized by hand, and Esc.
 */
#include "app/ScreenLayouts.h"
#include "support/ProgramFixture.h"
#include "ui/DirectoryListView.h"
#include "ui/DriveList.h"
#include "ui/FileListView.h"
#include "ui/PathPanel.h"
#include "ui/SeparatorLine.h"
#include "ui/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include <vector>

namespace pelkora {
namespace {

enum class Layout { Full, Half, Quarter };

// How the option items of the Options menu look after a command.
enum class Items {
    FromBoxes,  // enabled, checked exactly when its check box is
    Off,        // disabled and unchecked
};

// A row that gives {} leaves one box checked, since deletions starts true and the rest start
// false.
struct Boxes {
    bool highBit = false, executable = false, deletions = true;
    // The indexes follow chkFileDisplayOptions: 0 exclusive display, 1 read-only, 2 archive, 3
    // system, 4 hidden.
    std::array<bool, 5> fileDisplay{};
    bool multiSelect = false;
};

// True means the list is not hidden. No expected value has both single and multiple true, because
// the two file lists replace each other.
struct Lists {
    bool drive, directory, single, multiple;
    bool operator==(const Lists &) const = default;
};

struct Tops {
    int list, panel, buttons;  // twips
    bool operator==(const Tops &) const = default;
};

constexpr Tops kFullTops{3360, 6900, 6960};
// Each top is 3240 twips less than in kFullTops (3360 - 120, 6900 - 3660, 6960 - 3720), so the
// lower controls move up as one block into the room of the hidden browser.
constexpr Tops kQuarterTops{120, 3660, 3720};
constexpr Lists kBrowser{true, true, true, false};
constexpr Lists kBrowserMultiple{true, true, false, true};
constexpr Lists kNoLists{false, false, false, false};
// Zero can serve as the marker because no row expects a window of no height.
constexpr int kSame = 0;  // the outer height the window had before the command

// Which separator pairs show: between the columns (Line1, Line2), under the
// browser (Line3, Line4) and in the right column (Line5, Line6). A pair shows
// only while the window holds what lies on both of its sides.
struct Separators {
    bool columns, browser, right;
    bool operator==(const Separators &) const = default;
};

constexpr Separators kAllSeparators{true, true, true};
constexpr Separators kBrowserSeparator{false, true, false};
constexpr Separators kNoSeparators{false, false, false};

// The rows of kCases fill these fields by position, so a field added or moved here must be added
// or moved in every row.
struct LayoutCase {
    const char *what;
    Boxes boxes;
    std::vector<Layout> before;
    Layout command;
    int outerWidth, outerHeight;  // twips
    Tops tops;
    Lists lists;
    Separators separators;
    Layout marked;
    // The items are split in two groups because Half turns off only the first, while Quarter turns
    // off both.
    Items previewItems;  // High Bit Filter and Display Executable File
    Items otherItems;    // Confirm Deletions and the five file display items
};

// Checks one file display box and leaves four unchecked, so a row that expects FromBoxes sees both
// states. The checked preview boxes prove that Off does not merely mirror an empty box.
Boxes highBitExecutableHidden()
{
    Boxes boxes;
    boxes.highBit = boxes.executable = true;
    boxes.fileDisplay[4] = true;
    return boxes;
}

Boxes readOnlySystemNoDeletions()
{
    Boxes boxes;
    boxes.highBit = true;
    // This reverses the default, so Confirm Deletions must come back enabled but unchecked after
    // Full.
    boxes.deletions = false;
    boxes.fileDisplay[1] = boxes.fileDisplay[3] = true;
    return boxes;
}

Boxes multipleSelection()
{
    Boxes boxes;
    boxes.multiSelect = true;
    return boxes;
}

// A command given in the full or half layout keeps the height, except Quarter, which sets 4970.
// Full or Half after Quarter sets 8205, so "Quarter then Half" expects 6270 by 8205 while plain
// Half expects 6270 and kSame.
const std::vector<LayoutCase> kCases = {
    {"Full in the full layout sets only the width", {}, {}, Layout::Full,
     11205, kSame, kFullTops, kBrowser, kAllSeparators, Layout::Full, Items::FromBoxes, Items::FromBoxes},
    {"Half greys the preview items although their boxes are checked", highBitExecutableHidden(), {}, Layout::Half,
     6270, kSame, kFullTops, kBrowser, kBrowserSeparator, Layout::Half, Items::Off, Items::FromBoxes},
    {"Half then Full widens, keeps the height and marks from the boxes", highBitExecutableHidden(), {Layout::Half},
     Layout::Full, 11205, kSame, kFullTops, kBrowser, kAllSeparators, Layout::Full, Items::FromBoxes,
     Items::FromBoxes},
    {"Quarter", readOnlySystemNoDeletions(), {}, Layout::Quarter,
     6270, 4970, kQuarterTops, kNoLists, kNoSeparators, Layout::Quarter, Items::Off, Items::Off},
    {"Quarter then Full brings everything back", readOnlySystemNoDeletions(), {Layout::Quarter}, Layout::Full,
     11205, 8205, kFullTops, kBrowser, kAllSeparators, Layout::Full, Items::FromBoxes, Items::FromBoxes},
    {"Quarter then Half leaves the quarter layout", readOnlySystemNoDeletions(), {Layout::Quarter}, Layout::Half,
     6270, 8205, kFullTops, kBrowser, kBrowserSeparator, Layout::Half, Items::Off, Items::FromBoxes},
    {"Quarter again", readOnlySystemNoDeletions(), {Layout::Quarter}, Layout::Quarter,
     6270, 4970, kQuarterTops, kNoLists, kNoSeparators, Layout::Quarter, Items::Off, Items::Off},
    {"Half then Quarter", highBitExecutableHidden(), {Layout::Half}, Layout::Quarter,
     6270, 4970, kQuarterTops, kNoLists, kNoSeparators, Layout::Quarter, Items::Off, Items::Off},
    {"Quarter with multiple selection hides the multiple list", multipleSelection(), {}, Layout::Quarter,
     6270, 4970, kQuarterTops, kNoLists, kNoSeparators, Layout::Quarter, Items::Off, Items::Off},
    {"Quarter then Full with multiple selection shows the multiple list", multipleSelection(), {Layout::Quarter},
     Layout::Full, 11205, 8205, kFullTops, kBrowserMultiple, kAllSeparators, Layout::Full, Items::FromBoxes,
     Items::FromBoxes},
};

class ScreenLayoutsTest : public testing::ProgramFixture {
protected:
    QAction *item(Layout layout)
    {
        switch (layout) {
        case Layout::Full:
            return main().mnuFull;
        case Layout::Half:
            return main().mnuHalf;
        case Layout::Quarter:
            break;
        }
        // Quarter leaves the switch and ends here, which gives the function a return on each path
        // without a default label that would silence a compiler's warning about a new enumerator.
        return main().mnuQuarter;
    }

    // A fresh program in the full layout.
    void restart()
    {
        // The old program is destroyed before the next is built, so the two do not exist side by
        // side.
        program.reset();
        SetUp();
    }

    // Chooses the command from the menu, as a click does.
    void choose(Layout layout) { item(layout)->trigger(); }

    void check(const Boxes &boxes)
    {
        main().chkHighBitFilter->setChecked(boxes.highBit);
        main().chkExecutable->setChecked(boxes.executable);
        main().chkDeletions->setChecked(boxes.deletions);
        for (size_t i = 0; i < boxes.fileDisplay.size(); ++i)
            main().chkFileDisplayOptions[i]->setChecked(boxes.fileDisplay[i]);
        // This box belongs to the preferences window. It decides which of the two file lists the
        // browser shows.
        program->preferences().chkMultiSelect->setChecked(boxes.multiSelect);
    }

    QSize outerSize() { return main().frameGeometry().size(); }

    Tops tops()
    {
        const auto twips = [](const QWidget *control) { return control->y() * kTwipsPerPixel; };
        // One number stands for the row of three buttons, so the other two are first checked to
        // lie at the same height.
        const int buttons = twips(main().cmdAdd);
        EXPECT_EQ(twips(main().cmdEdit), buttons);
        EXPECT_EQ(twips(main().cmdClear), buttons);
        return {twips(main().lstSelection), twips(main().pnlPath), buttons};
    }

    Lists lists()
    {
        // isHidden asks about the control itself, whereas isVisible would also depend on whether
        // its parents are shown.
        return {!main().drvCurrent->isHidden(), !main().dirCurrent->isHidden(), !main().fleCurrent->isHidden(),
                !main().fleMultipleCurrent->isHidden()};
    }

    Separators separators()
    {
        const auto &lines = main().lines;
        // The index counts from zero: shown(2) reads lines[2] and lines[3], which are Line3 and
        // Line4. Both lines of a pair must agree before the first one answers for them.
        const auto shown = [&lines](size_t first) {
            EXPECT_EQ(lines[first]->isHidden(), lines[first + 1]->isHidden());
            return !lines[first]->isHidden();
        };
        return {shown(0), shown(2), shown(4)};
    }

    // Returns every marked layout rather than the first, so that no mark or two marks at once also
    // fail the comparison: {Full, Half} is not {Half}.
    std::vector<Layout> marks()
    {
        std::vector<Layout> marked;
        for (Layout layout : {Layout::Full, Layout::Half, Layout::Quarter}) {
            if (item(layout)->isChecked())
                marked.push_back(layout);
        }
        return marked;
    }

    void expectItems(Items expected, const std::vector<std::pair<QAction *, QCheckBox *>> &items)
    {
        for (const auto &[action, box] : items) {
            SCOPED_TRACE(action->objectName().toStdString());
            // Off ignores the boxes: the item must be unchecked even when its box is checked.
            if (expected == Items::Off) {
                EXPECT_FALSE(action->isEnabled());
                EXPECT_FALSE(action->isChecked());
            } else {
                EXPECT_TRUE(action->isEnabled());
                EXPECT_EQ(action->isChecked(), box->isChecked());
            }
        }
    }
};

TEST_F(ScreenLayoutsTest, CommandsGiveTheirLayouts)
{
    // What the frame and menu bar take from the outer height, measured once. It must be the same
    // in each layout, so the central widget has to shrink and grow by exactly as much as the
    // window.
    const int menuBarAndTitle = outerSize().height() - main().centralWidget()->height();
    for (const LayoutCase &c : kCases) {
        SCOPED_TRACE(c.what);
        restart();
        // A row's result means something only if it starts from the full layout, so the test stops
        // here otherwise.
        ASSERT_EQ(marks(), std::vector{Layout::Full});
        check(c.boxes);
        for (Layout layout : c.before)
            choose(layout);
        // Read after the earlier commands, so kSame compares with the height just before the
        // command under test.
        const int heightBefore = outerSize().height();

        choose(c.command);

        const int height = c.outerHeight == kSame ? heightBefore : twipsToPixels(c.outerHeight);
        EXPECT_EQ(outerSize().width(), twipsToPixels(c.outerWidth));
        EXPECT_EQ(outerSize().height(), height);
        EXPECT_EQ(main().centralWidget()->height(), height - menuBarAndTitle);
        EXPECT_EQ(tops(), c.tops);
        EXPECT_EQ(lists(), c.lists);
        EXPECT_EQ(separators(), c.separators);
        EXPECT_EQ(marks(), std::vector{c.marked});
        // Taken anew for each row, because restart replaces the program and its window.
        MainWindow &m = main();
        expectItems(c.previewItems, {{m.mnuHighBitFilter, m.chkHighBitFilter},
                                     {m.mnuDisplayExecutableFiles, m.chkExecutable}});
        expectItems(c.otherItems, {{m.mnuConfirmDeletions, m.chkDeletions},
                                   {m.mnuExclusiveDisplay, m.chkFileDisplayOptions[0]},
                                   {m.mnuReadOnlyfiles, m.chkFileDisplayOptions[1]},
                                   {m.mnuArchiveFiles, m.chkFileDisplayOptions[2]},
                                   {m.mnuSystemFiles, m.chkFileDisplayOptions[3]},
                                   {m.mnuHiddenFiles, m.chkFileDisplayOptions[4]}});
    }
}

// The Full Screen command sets marks from the check boxes but never clears one.
TEST_F(ScreenLayoutsTest, FullScreenLeavesMarksItDoesNotSet)
{
    // setChecked does not emit triggered, so the mark is set without choosing the item as a click
    // would.
    main().mnuHighBitFilter->setChecked(true);
    main().mnuHiddenFiles->setChecked(true);
    choose(Layout::Full);
    EXPECT_TRUE(main().mnuHighBitFilter->isChecked());
    EXPECT_TRUE(main().mnuHiddenFiles->isChecked());
}

TEST_F(ScreenLayoutsTest, ResizingByHandMovesNothingUntilTheNextCommand)
{
    choose(Layout::Half);
    const QRect list = main().lstSelection->geometry();
    const QRect quit = main().cmdQuit->geometry();
    // resize sets the size without the frame, which is why the heights below are compared with
    // height() and not with outerSize().
    main().resize(300, 200);
    EXPECT_EQ(main().lstSelection->geometry(), list);
    EXPECT_EQ(main().cmdQuit->geometry(), quit);
    EXPECT_EQ(marks(), std::vector{Layout::Half});

    choose(Layout::Full);
    EXPECT_EQ(outerSize().width(), twipsToPixels(11205));
    EXPECT_EQ(main().height(), 200);
}

// Leaving the quarter layout sets the height once; later commands keep the
// height the user gives the window.
TEST_F(ScreenLayoutsTest, ADraggedHeightSurvivesFullAndHalfAfterQuarter)
{
    // Quarter and the first Full use up the one time the height is set, so the loop sees only
    // commands that must keep it.
    choose(Layout::Quarter);
    choose(Layout::Full);
    for (Layout layout : {Layout::Full, Layout::Half, Layout::Full}) {
        main().resize(main().width(), 200);
        choose(layout);
        EXPECT_EQ(main().height(), 200);
    }
}

TEST_F(ScreenLayoutsTest, EscQuitsFromTheSmallLayouts)
{
    for (Layout layout : {Layout::Half, Layout::Quarter}) {
        restart();
        choose(layout);
        // The pass before left the count at 1.
        endCount = 0;
        QTest::keyClick(main().lstSelection, Qt::Key_Escape);
        EXPECT_EQ(endCount, 1);
    }
}

} // namespace
} // namespace pelkora
