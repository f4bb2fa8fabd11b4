#include "ui/FrameWatcher.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace pelkora {
namespace {

// Asked of the window itself: the widget's copy follows only moves and
// resizes, and a Wayland window's decoration comes with neither. Empty until
// the window is framed.
QMargins windowFrame(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace

FrameWatcher::FrameWatcher(QWidget &window, QObject *parent)
    : QObject(parent), window_(window), frame_(windowFrame(window))
{
    window_.installEventFilter(this);
}

bool FrameWatcher::lookAgain()
{
    const QMargins frame = windowFrame(window_);
    if (frame == frame_)
        return false;
    frame_ = frame;
    return true;
}

bool FrameWatcher::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The window exists from the first show on.
        if (watched == &window_ && window_.windowHandle())
            window_.windowHandle()->installEventFilter(this);
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
        if (lookAgain())
            emit frameChanged();
        break;
    case QEvent::Hide:
        if (watched == &window_)
            emit windowHidden();
        break;
    default:
        break;
    }
    return false;
}

} // namespace pelkora
