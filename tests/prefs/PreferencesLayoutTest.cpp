#include "prefs/PreferencesWindow.h"
#include "support/ProgramFixture.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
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
    const QWidget *lastFrame = p.optTitleDisplay[0]->parentWidget();
    const QWidget *page = lastFrame->parentWidget();
    EXPECT_LE(lastFrame->geometry().bottom() + 4, page->rect().bottom());
    // The Trash option, below the editor's name, still shows whole.
    EXPECT_LE(p.chkMoveToTrash->geometry().bottom(), p.chkMoveToTrash->parentWidget()->rect().bottom());
    p.hide();
}

} // namespace
} // namespace pelkora
