#include "prefs/TitleClock.h"

#include "platform/Clock.h"
#include "prefs/PreferencesWindow.h"
#include "state/ProgramState.h"
#include "ui/OptionBinding.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace pelkora {
namespace {

template <size_t N>
void enable(const std::array<QRadioButton *, N> &group, bool enabled)
{
    for (QRadioButton *button : group)
        button->setEnabled(enabled);
}

} // namespace

TitleOptions TitleClock::options() const
{
    const PreferencesWindow &w = parts_.preferences;
    TitleOptions o;
    o.showName = w.chkDisplayTitleTab->isChecked();
    o.showDate = w.chkTitleDate->isChecked();
    o.showTime = w.chkTitleTime->isChecked();
    o.day = selectedIndex(w.optTitleDay);
    o.month = selectedIndex(w.optTitleMonth);
    o.year = selectedIndex(w.optTitleYear);
    o.weekDay = selectedIndex(w.optTitleWeekDay);
    o.dateOrder = selectedIndex(w.optTitleDateFormat);
    o.timeFormat = selectedIndex(w.optTitleTimeFormat);
    o.partOrder = selectedIndex(w.optTitleDisplay);
    return o;
}

void TitleClock::titleComposer()
{
    const TitleOptions o = options();
    const TitleEnabling enabling = titleEnabling(o);
    PreferencesWindow &w = parts_.preferences;
    enable(w.optTitleDay, enabling.dateGroup);
    enable(w.optTitleMonth, enabling.dateGroup);
    enable(w.optTitleYear, enabling.dateGroup);
    enable(w.optTitleDateFormat, enabling.dateGroup);
    enable(w.optTitleTimeFormat, enabling.timeFormat);
    enable(w.optTitleDisplay, enabling.partOrder);
    const Clock &clock = parts_.clock;
    // Two reads of the clock on purpose, as the caption has always made them:
    // the date and the time are read apart, so across midnight the date may
    // still be the day before. Do not fold them into one.
    const QDateTime dateInstant = clock.now();
    const QDateTime timeInstant = clock.now();
    parts_.state.titleText = composeTitle(o, dateInstant, timeInstant, clock.locale());
}

void TitleClock::recordPosition()
{
    const QWidget &window = parts_.mainWindow;
    if (window.isMinimized() || window.isMaximized())
        return;
    const qint64 left = qint64(window.x()) * kTwipsPerPixel;
    const qint64 top = qint64(window.y()) * kTwipsPerPixel;
    if (left < kFarEdgeTwips)
        parts_.state.lastLeft = float(left);
    // A top edge past the 16-bit range is limited to it rather than lost.
    if (top < kFarEdgeTwips)
        parts_.state.lastTop = qint16(std::clamp<qint64>(top, std::numeric_limits<qint16>::min(),
                                                           std::numeric_limits<qint16>::max()));
}

void TitleClock::tick()
{
    titleComposer();
    parts_.mainWindow.setWindowTitle(parts_.state.titleText);
    recordPosition();
}

} // namespace pelkora
