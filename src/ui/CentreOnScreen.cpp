/*
 * Centres a window by the size of its outer frame, at the call and again on a watcher's signals.
 */
#include "ui/CentreOnScreen.h"

#include "ui/FrameWatcher.h"

#include <QScreen>
#include <QWidget>

namespace pelkora {
namespace {

void placeInTheMiddle(QWidget &window)
{
    const QRect screen = window.screen()->geometry();
    const QSize outer = window.frameGeometry().size();
    // The screen's own origin counts: at x 1920 and 1920 wide, an 800 wide frame goes to 1920 +
    // 560 = 2480.
    window.move(screen.x() + (screen.width() - outer.width()) / 2,
                screen.y() + (screen.height() - outer.height()) / 2);
}

} // namespace

void centreOnScreen(QWidget *window)
{
    placeInTheMiddle(*window);
    // Centred again on each new frame until the window is first hidden.
    auto *watcher = new FrameWatcher(*window, window);
    QObject::connect(watcher, &FrameWatcher::frameChanged, window, [window] { placeInTheMiddle(*window); });
    // Deleting the watcher also ends the connection above.
    QObject::connect(watcher, &FrameWatcher::windowHidden, watcher, &QObject::deleteLater);
}

} // namespace pelkora
