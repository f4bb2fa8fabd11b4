/*
 * Switches the main window between a full, a half and a quarter layout by resizing it, moving or
 * hiding controls and turning menu items on or off. The methods build on each other:
 * quarterScreen() calls halfScreen(), which calls fullScreen(), so each smaller layout starts from
 * a restored full one. The marks of the three layout items record the current layout, and
 * fullScreen() reads them to know what to undo. Option values stay in their boxes, which a layout
 * does not change, so disabled menu items can get their marks back from them.
 */
#include "app/ScreenLayouts.h"

#include "app/MainWindow.h"
#include "browser/Browser.h"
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

namespace pelkora {
namespace {

// Outer window sizes in twips, frame included. Half keeps the full height and quarter keeps the
// half width, so neither needs a constant of its own.
constexpr int kFullWidth = 11205;
constexpr int kFullHeight = 8205;
constexpr int kHalfWidth = 6270;
constexpr int kQuarterHeight = 4970;

void moveToTop(QWidget *control, int twips)
{
    control->move(control->x(), twipsToPixels(twips));
}

// Only sets a mark and never clears one; an item unmarked by disableAndUncheck() gets its mark
// back from the box here.
void markIfChecked(QAction *item, const QCheckBox *box)
{
    if (box->isChecked())
        item->setChecked(true);
}

// setChecked() does not emit triggered(), so the handlers on that signal stay quiet and the
// option's box keeps its value.
void disableAndUncheck(QAction *item)
{
    item->setEnabled(false);
    item->setChecked(false);
}

} // namespace

ScreenLayouts::ScreenLayouts(MainWindow &main, Browser &browser) : main_(main), browser_(browser), outerSize_(main)
{
    connectCommand(main_.mnuFull, &ScreenLayouts::fullScreen);
    connectCommand(main_.mnuHalf, &ScreenLayouts::halfScreen);
    connectCommand(main_.mnuQuarter, &ScreenLayouts::quarterScreen);
}

void ScreenLayouts::connectCommand(QAction *item, void (ScreenLayouts::*command)())
{
    // Qt flips a checkable item's mark before the click reaches us; the marks
    // are the layout's state and only the commands change them.
    connect(item, &QAction::triggered, this, [this, item, command](bool checked) {
        // Choosing Quarter from the half layout arrives with Quarter already marked; left so,
        // fullScreen() would take the window for a quarter one.
        item->setChecked(!checked);
        (this->*command)();
    });
}

void ScreenLayouts::fullScreen()
{
    MainWindow &m = main_;
    outerSize_.setWidth(twipsToPixels(kFullWidth));
    // Only the quarter layout moves the stored programs and sets another height, so a height the
    // user gave a half or full window is kept.
    if (m.mnuQuarter->isChecked()) {
        showBrowserLists(true);
        moveStoredPrograms(3360, 6900, 6960);
        outerSize_.setHeight(twipsToPixels(kFullHeight));
        m.mnuQuarter->setChecked(false);
    } else {
        m.mnuHalf->setChecked(false);
    }
    m.mnuFull->setChecked(true);
    showSeparators(true, true);
    markIfChecked(m.mnuDisplayExecutableFiles, m.chkExecutable);
    markIfChecked(m.mnuHighBitFilter, m.chkHighBitFilter);
    markIfChecked(m.mnuConfirmDeletions, m.chkDeletions);
    m.mnuConfirmDeletions->setEnabled(true);
    m.mnuDisplayExecutableFiles->setEnabled(true);
    m.mnuHighBitFilter->setEnabled(true);
    enableFileDisplayItems();
}

void ScreenLayouts::halfScreen()
{
    MainWindow &m = main_;
    // This also undoes a quarter layout, bringing back the lists and the full height before the
    // width shrinks.
    fullScreen();
    // The right column now lies outside the window; its controls stay shown.
    outerSize_.setWidth(twipsToPixels(kHalfWidth));
    showSeparators(false, true);
    m.mnuHalf->setChecked(true);
    m.mnuFull->setChecked(false);
    disableAndUncheck(m.mnuDisplayExecutableFiles);
    disableAndUncheck(m.mnuHighBitFilter);
    markIfChecked(m.mnuConfirmDeletions, m.chkDeletions);
    m.mnuConfirmDeletions->setEnabled(true);
    enableFileDisplayItems();
}

void ScreenLayouts::quarterScreen()
{
    MainWindow &m = main_;
    halfScreen();
    showBrowserLists(false);
    showSeparators(false, false);
    moveStoredPrograms(120, 3660, 3720);
    outerSize_.setHeight(twipsToPixels(kQuarterHeight));
    m.mnuHalf->setChecked(false);
    m.mnuQuarter->setChecked(true);
    for (QAction *item : {m.mnuHighBitFilter, m.mnuConfirmDeletions, m.mnuDisplayExecutableFiles,
                          m.mnuExclusiveDisplay, m.mnuArchiveFiles, m.mnuHiddenFiles, m.mnuReadOnlyfiles,
                          m.mnuSystemFiles})
        disableAndUncheck(item);
}

void ScreenLayouts::showBrowserLists(bool shown)
{
    MainWindow &m = main_;
    m.drvCurrent->setVisible(shown);
    m.dirCurrent->setVisible(shown);
    browser_.activeFileList()->setVisible(shown);
}

void ScreenLayouts::showSeparators(bool rightColumn, bool browser)
{
    // A thin window frame leaves a few pixels of the right column's lines in a
    // narrow window; the browser's line would cross the list that moves up.
    auto &lines = main_.lines;
    for (size_t line : {0u, 1u, 4u, 5u})
        lines[line]->setVisible(rightColumn);
    for (size_t line : {2u, 3u})
        lines[line]->setVisible(browser);
}

void ScreenLayouts::moveStoredPrograms(int listTop, int panelTop, int buttonTop)
{
    MainWindow &m = main_;
    moveToTop(m.lstSelection, listTop);
    moveToTop(m.pnlPath, panelTop);
    for (QPushButton *button : {m.cmdAdd, m.cmdEdit, m.cmdClear})
        moveToTop(button, buttonTop);
}

void ScreenLayouts::enableFileDisplayItems()
{
    MainWindow &m = main_;
    // The box numbers are indexes into chkFileDisplayOptions, where Archive Files is 2 and Hidden
    // Files 4; they do not follow the order of this table.
    const struct {
        QAction *item;
        size_t box;
    } items[] = {{m.mnuExclusiveDisplay, 0}, {m.mnuArchiveFiles, 2}, {m.mnuHiddenFiles, 4},
                 {m.mnuReadOnlyfiles, 1}, {m.mnuSystemFiles, 3}};
    for (const auto &[item, box] : items) {
        item->setEnabled(true);
        markIfChecked(item, m.chkFileDisplayOptions[box]);
    }
}

} // namespace pelkora
