#include "prefs/PreferencesWindow.h"
#include "support/ProgramFixture.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace pelkora {
namespace {

using PreferencesLayoutTest = testing::ProgramFixture;

// Places on the tabs are measured from the top of the tab control, so the
// last frame of the Title tab keeps its room above the bottom edge.
TEST_F(PreferencesLayoutTest, TabPlacesAreMeasuredFromTheTabControl)
{
    PreferencesWindow &p = program->preferences();
    p.show();  // the tab control lays out its pages when shown
    const struct {
        QWidget *control;
        int left, top;  // twips
    } places[] = {
        {p.chkHighBitFilterTab, 360, 660},
        {p.txtFileEditor, 360, 3480},
        {p.lblFileEditor, 4980, 3540},
        {p.chkMoveToTrash, 360, 3810},
        {p.chkExclusiveDisplayTab, 360, 660},
        {p.txtFileTypes, 360, 2520},
        {p.lblFileTypes, 4560, 2580},
        {p.chkDisplayTitleTab, 360, 660},
        {p.optTitleDay[0]->parentWidget(), 120, 1260},
        {p.chkTitleTime, 360, 2820},
        {p.optTitleDisplay[0]->parentWidget(), 120, 3600},
    };
    for (const auto &place : places) {
        SCOPED_TRACE(place.control->objectName().toStdString());
        EXPECT_EQ(place.control->mapTo(p.tabTitle, QPoint()),
                  QPoint(twipsToPixels(place.left), twipsToPixels(place.top)));
    }
    // A page has its size once it is the page shown.
    const QWidget *lastFrame = p.optTitleDisplay[0]->parentWidget();
    QWidget *page = lastFrame->parentWidget();
    p.tabTitle->setCurrentWidget(page);
    EXPECT_LE(lastFrame->geometry().bottom() + 4, page->rect().bottom());
    p.tabTitle->setCurrentIndex(0);
    // The Trash option, below the editor's name, still shows whole.
    EXPECT_LE(p.chkMoveToTrash->geometry().bottom(), p.chkMoveToTrash->parentWidget()->rect().bottom());
    p.hide();
}

TEST_F(PreferencesLayoutTest, TheThreePagesAreThereEachTimeTheWindowShows)
{
    PreferencesWindow &p = program->preferences();
    for (int time = 0; time < 2; ++time) {
        p.show();
        QStringList captions;
        for (int i = 0; i < p.tabTitle->count(); ++i)
            captions << p.tabTitle->tabText(i);
        EXPECT_EQ(captions, (QStringList{QStringLiteral("General"), QStringLiteral("File Display"), QStringLiteral("Title")}));
        EXPECT_EQ(p.chkTitleTime->parentWidget(), p.tabTitle->widget(2));
        p.hide();
    }
}

// Every control shows in the window's face; the two labels in its bold.
TEST_F(PreferencesLayoutTest, TheControlsShowInTheWindowsFace)
{
    PreferencesWindow &p = program->preferences();
    p.show();
    for (QWidget *control : std::initializer_list<QWidget *>{p.txtFileEditor, p.txtFileTypes, p.chkTitleTime,
                                                             p.optTitleDisplay[1], p.lblFileEditor, p.lblFileTypes}) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QFont font = control->font();
        EXPECT_EQ(font.families(), p.font().families());
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 8);
        EXPECT_EQ(font.bold(), qobject_cast<QLabel *>(control) != nullptr);
    }
    p.hide();
}

// Tab runs through the pages' controls in their order, then the buttons.
TEST_F(PreferencesLayoutTest, TabRunsThroughThePagesThenTheButtons)
{
    PreferencesWindow &p = program->preferences();
    p.show();
    const QTabBar *tabBar = p.tabTitle->tabBar();
    QStringList order;
    for (QWidget *w = p.nextInFocusChain(); w != &p; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w != tabBar && w->parentWidget() != tabBar)
            order << w->objectName();
    }
    const QStringList expected = QStringLiteral(
        "tabTitle chkHighBitFilterTab chkConfirmDeletionsTab chkMinimiseOnLaunchTab chkDisplayExecutableFilesTab "
        "chkWordWrap chkMultiSelect chkSaveSettings txtFileEditor chkMoveToTrash "
        "chkExclusiveDisplayTab chkReadOnlyFilesTab chkArchiveFilesTab chkSystemFilesTab chkHiddenFilesTab "
        "txtFileTypes chkDisplayTitleTab chkTitleDate optTitleDay(0) optTitleDay(1) optTitleMonth(0) "
        "optTitleMonth(1) optTitleMonth(2) optTitleYear(0) optTitleYear(1) optTitleWeekDay(0) optTitleWeekDay(1) "
        "optTitleWeekDay(2) optTitleDateFormat(0) optTitleDateFormat(1) chkTitleTime optTitleTimeFormat(0) "
        "optTitleTimeFormat(1) optTitleTimeFormat(2) optTitleDisplay(0) optTitleDisplay(1) "
        "cmdOKTab cmdCancelTab cmdHelp").split(QLatin1Char(' '));
    EXPECT_EQ(order, expected);
    p.hide();
}

} // namespace
} // namespace pelkora
