/*
 * Builds the Preferences window: a tab control with three pages of options above OK, Cancel and
 * Help, all at fixed places in twips. The constructor makes every control at once, so the public
 * pointers can be used while the window is still hidden. The pages wait outside the tab control
 * until setVisible first shows the window; only then do they join it, and their controls move to
 * allow for the tab bar and frame. Until then a control's position counts from the tab control's
 * corner, not from its page's. On the way out, reject emits cancelling before the window closes.
 */
#include "prefs/PreferencesWindow.h"

#include "ui/CentreOnScreen.h"
#include "ui/ControlFactory.h"
#include "ui/DialogButtons.h"
#include "ui/OptionCheckBox.h"
#include "ui/ProgramFont.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>

#include <limits>
#include <utility>
#include <vector>

namespace pelkora {

// Derives from QTabWidget to reach the protected initStyleOption, which pageOrigin needs, and to
// hold the pages not yet added. A page from newPage has no tab and is not counted by the control
// until addWaitingPages has run.
class PreferencesTabs final : public QTabWidget {
public:
    using QTabWidget::QTabWidget;

    // A page, a child of the control until it joins it. Until then it keeps
    // the face the menus have loaded: a line edit lays out its text when
    // made, and this window's own face need not load before it shows.
    QWidget *newPage(const QString &caption)
    {
        auto *page = new QWidget(this);
        page->setFont(QApplication::font());
        waiting_.emplace_back(page, caption);
        return page;
    }

    // Works once for each batch of pages: the list is emptied at the end, so showing the window
    // again returns at the first check. Moving the controls a second time would take the origin
    // off twice and push them up and to the left.
    void addWaitingPages()
    {
        if (waiting_.empty())
            return;
        for (const auto &[page, caption] : waiting_) {
            // A default QFont sets no attribute of its own, so the page gives up the face from
            // newPage and inherits the window's again.
            page->setFont(QFont());
            addTab(page, caption);
        }
        // Places on the pages are measured from the control's corner; a page
        // starts below the tab bar and inside the frame.
        const QPoint origin = pageOrigin();
        // The origin is measured after every page has its tab, because the tab bar's size depends
        // on its captions. With an origin of (2, 30) pixels, a control at (24, 44) moves to (22,
        // 14) on its page and so stays where it was in the window. Only direct children move:
        // radio buttons are placed within their frame and travel with it.
        for (const auto &[page, caption] : waiting_) {
            for (QWidget *control : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                control->move(control->pos() - origin);
        }
        waiting_.clear();
    }

private:
    // Asks the style where a page's contents begin, since the frame's thickness and the tab bar's
    // height differ between styles.
    QPoint pageOrigin() const
    {
        QStyleOptionTabWidgetFrame option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).topLeft();
    }

    std::vector<std::pair<QWidget *, QString>> waiting_;
};

namespace {

QCheckBox *checkBox(QWidget *page, const char *name, const QString &caption, bool checked, int left, int top,
                    int width, int height)
{
    auto *box = placedControl<OptionCheckBox>(page, name, caption, {left, top, width, height});
    box->setChecked(checked);
    return box;
}

QLabel *boldLabel(QWidget *page, const char *name, const QString &caption, int left, int top, int width)
{
    auto *label = placedControl<QLabel>(page, name, caption, {left, top, width, 255});
    // Only the weight is the label's own; the face comes from the window.
    QFont bold;
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A radio button's caption and its top left corner in twips, measured from the group's frame and
// not from the page.
struct OptionPlace {
    QString caption;
    int left, top;
};

// An option group: a frame of radio buttons named NAME(0), NAME(1), ...
template <size_t N>
void optionGroup(QWidget *page, std::array<QRadioButton *, N> &buttons, const char *name,
                 const std::array<OptionPlace, N> &places, QRect frameTwips, int selected)
{
    auto *frame = new QGroupBox(page);
    // The frame takes the buttons' name with its first three letters replaced: optTitleDay gives
    // fraTitleDay.
    frame->setObjectName(QStringLiteral("fra%1").arg(QLatin1String(name).mid(3)));
    placeInTwips(frame, frameTwips.x(), frameTwips.y(), frameTwips.width(), frameTwips.height());
    auto *group = new QButtonGroup(frame);
    for (size_t i = 0; i < N; ++i) {
        buttons[i] = namedControl<QRadioButton>(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i), places[i].caption, frame);
        // A button reaches to 15 twips before the next one in its row, or before the frame's width
        // when it is the last in the row. For optTitleTimeFormat, with lefts 120, 2280 and 4020 in
        // a frame 6435 wide, the widths are 2145, 1725 and 2400. Places in one row must therefore
        // be listed from left to right.
        const int width = (i + 1 < N && places[i + 1].top == places[i].top ? places[i + 1].left : frameTwips.width())
                          - places[i].left - 15;
        placeInTwips(buttons[i], places[i].left, places[i].top, width, 255);
        // The button's id in the group is its index in the array.
        group->addButton(buttons[i], int(i));
    }
    // The index is not checked, so selected must lie between 0 and N - 1.
    buttons[size_t(selected)]->setChecked(true);
}

} // namespace

PreferencesWindow::PreferencesWindow(const QString &editor, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(tr("Preferences"));
    // No layout manages the controls, so nothing would follow a change of size; the window is
    // therefore fixed.
    setFixedSize(twipsToPixels(6675), twipsToPixels(4785));
    setFont(programFont(false));

    // tabs_ and tabTitle point to the same object. tabs_ keeps the derived type, which setVisible
    // needs to add the waiting pages.
    tabs_ = new PreferencesTabs(this);
    tabTitle = tabs_;
    tabTitle->setObjectName(QStringLiteral("tabTitle"));
    tabTitle->setAccessibleName(tr("Option Pages"));
    // Of the window's height of 4785 twips this leaves 630 below the tabs, where the buttons stand
    // from 4260 to 4695.
    placeInTwips(tabTitle, 0, 0, 6675, 4155);
    createGeneralTab(tabs_->newPage(tr("General")), editor);
    createFileDisplayTab(tabs_->newPage(tr("File Display")));
    createTitleTab(tabs_->newPage(tr("Title")));

    cmdOKTab = placedControl<QPushButton>(this, "cmdOKTab", tr("OK"), {660, 4260, 1335, 435});
    cmdCancelTab = placedControl<QPushButton>(this, "cmdCancelTab", tr("Cancel"), {2760, 4260, 1335, 435});
    cmdHelp = placedControl<QPushButton>(this, "cmdHelp", tr("Help"), {4800, 4260, 1335, 435});
    setDialogButtons(*this, *cmdOKTab, cmdHelp);

    centreOnScreen(this);
}

void PreferencesWindow::createGeneralTab(QWidget *page, const QString &editor)
{
    chkHighBitFilterTab = checkBox(page, "chkHighBitFilterTab", tr("High Bit Filter"), false, 360, 660, 6135, 255);
    chkConfirmDeletionsTab =
        checkBox(page, "chkConfirmDeletionsTab", tr("Confirm File Deletions"), true, 360, 1080, 6135, 255);
    chkMinimiseOnLaunchTab =
        checkBox(page, "chkMinimiseOnLaunchTab", tr("Minimise on Program Launch"), true, 360, 1500, 6075, 255);
    chkDisplayExecutableFilesTab =
        checkBox(page, "chkDisplayExecutableFilesTab", tr("Display Executable Files"), false, 360, 1860, 6075, 315);
    chkWordWrap = checkBox(page, "chkWordWrap", tr("Word Wrap Displayed Data"), false, 360, 2280, 6015, 255);
    chkMultiSelect = checkBox(page, "chkMultiSelect", tr("Allow Multiple File Selections"), false, 360, 2640, 5895, 315);
    chkSaveSettings = checkBox(page, "chkSaveSettings", tr("Save Setting on Program Closure"), true, 360, 3060, 6015, 255);
    txtFileEditor = placedControl<QLineEdit>(page, "txtFileEditor", editor, {360, 3480, 4395, 285});
    // A stored editor command is kept whole, however long, not cut at the box's usual 32,767.
    txtFileEditor->setMaxLength(std::numeric_limits<int>::max());
    lblFileEditor = boldLabel(page, "lblFileEditor", tr("File Editor Name"), 4980, 3540, 1455);
    lblFileEditor->setBuddy(txtFileEditor);
    chkMoveToTrash = checkBox(page, "chkMoveToTrash", tr("Move Deleted Files to the Trash"), false, 360, 3810, 6015, 255);
}

void PreferencesWindow::createFileDisplayTab(QWidget *page)
{
    chkExclusiveDisplayTab =
        checkBox(page, "chkExclusiveDisplayTab", tr("Select Exclusive Files for Display"), false, 360, 660, 6075, 255);
    chkReadOnlyFilesTab = checkBox(page, "chkReadOnlyFilesTab", tr("Read Only Files"), false, 360, 1020, 6075, 255);
    chkArchiveFilesTab = checkBox(page, "chkArchiveFilesTab", tr("Archive Files"), false, 360, 1380, 6075, 255);
    chkSystemFilesTab = checkBox(page, "chkSystemFilesTab", tr("System Files"), false, 360, 1740, 6015, 255);
    chkHiddenFilesTab = checkBox(page, "chkHiddenFilesTab", tr("Hidden Files"), false, 360, 2100, 5955, 255);
    txtFileTypes = placedControl<QLineEdit>(page, "txtFileTypes", QStringLiteral("*.*"), {360, 2520, 3975, 285});
    lblFileTypes = boldLabel(page, "lblFileTypes", tr("File Types Displayed"), 4560, 2580, 1815);
    lblFileTypes->setBuddy(txtFileTypes);
    chkFileTypesSave = checkBox(page, "chkFileTypesSave", QString(), false, 1260, 3120, 375, 315);
    // The box holds a value but is out of the user's reach. Being hidden explicitly, it stays
    // hidden when its page is shown.
    chkFileTypesSave->setVisible(false);
    chkFileTypesSave->setFocusPolicy(Qt::NoFocus);
}

// The order of the captions in each group matters: TitleClock::options passes on the selected
// index, and TitleComposer chooses its pattern by that number. The starting choices here equal the
// defaults of TitleOptions, which make the date pattern "dddd, d mmmm yyyy" and the time pattern
// "hh:mm:ss".
void PreferencesWindow::createTitleTab(QWidget *page)
{
    chkDisplayTitleTab =
        checkBox(page, "chkDisplayTitleTab", tr("Display Pelkora in the Title"), true, 360, 660, 2895, 255);
    chkTitleDate = checkBox(page, "chkTitleDate", tr("Display the Date in the Title"), true, 360, 1020, 3015, 255);
    optionGroup<2>(page, optTitleDay, "optTitleDay", {{{tr("Date as 1"), 120, 300}, {tr("Date as 01"), 120, 600}}},
                   QRect(120, 1260, 1275, 975), 0);
    optionGroup<3>(page, optTitleMonth, "optTitleMonth",
                   {{{tr("Month as 1"), 120, 120}, {tr("Month as Jan"), 120, 420}, {tr("Month as January"), 120, 720}}},
                   QRect(1440, 1260, 1815, 975), 2);
    optionGroup<2>(page, optTitleYear, "optTitleYear", {{{tr("Year as 96"), 120, 300}, {tr("Year as 1996"), 120, 600}}},
                   QRect(3300, 1260, 1455, 975), 1);
    optionGroup<3>(page, optTitleWeekDay, "optTitleWeekDay",
                   {{{tr("No Day"), 120, 180}, {tr("Day as Mon"), 120, 420}, {tr("Day as Monday"), 120, 720}}},
                   QRect(4800, 1260, 1755, 975), 2);
    optionGroup<2>(page, optTitleDateFormat, "optTitleDateFormat",
                   {{{tr("Format as Day, Date Month Year"), 120, 180}, {tr("Format as Day, Month Day, Year"), 3240, 180}}},
                   QRect(120, 2220, 6435, 435), 0);
    chkTitleTime = checkBox(page, "chkTitleTime", tr("Display the Time in the Title"), true, 360, 2820, 2775, 315);
    optionGroup<3>(page, optTitleTimeFormat, "optTitleTimeFormat",
                   {{{tr("9:01 AM/PM"), 120, 180}, {tr("9:01:22"), 2280, 180}, {tr("09:01:22"), 4020, 180}}},
                   QRect(120, 3060, 6435, 435), 2);
    optionGroup<2>(page, optTitleDisplay, "optTitleDisplay",
                   {{{tr("Display as Name - Date - Time"), 120, 180}, {tr("Display as Name - Time - Date"), 3120, 180}}},
                   QRect(120, 3600, 6435, 435), 0);
}

// show, open and exec all pass through here, so the pages are in place whichever way the window is
// opened. They must join before the base call, or the window would appear with an empty tab
// control.
void PreferencesWindow::setVisible(bool visible)
{
    if (visible)
        tabs_->addWaitingPages();
    QDialog::setVisible(visible);
}

void PreferencesWindow::reject()
{
    // Directly connected slots have finished when emit returns, so they run while the window is
    // still visible; QDialog::reject then hides it. A queued connection would run too late for
    // that.
    emit cancelling();
    QDialog::reject();
}

} // namespace pelkora
