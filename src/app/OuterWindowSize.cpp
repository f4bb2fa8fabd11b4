#include "app/OuterWindowSize.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace pelkora {

OuterWindowSize::OuterWindowSize(QWidget &window) : window_(window)
{
    window_.installEventFilter(this);
}

void OuterWindowSize::setWidth(int pixels)
{
    width_ = pixels;
    apply();
}

void OuterWindowSize::setHeight(int pixels)
{
    height_ = pixels;
    apply();
}

QMargins OuterWindowSize::frame() const
{
    // Asked of the window itself: the widget's copy follows only moves and
    // resizes, and a Wayland window's own decoration comes with neither.
    const QWindow *handle = window_.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void OuterWindowSize::apply()
{
    frameUsed_ = frame();
    QSize size = window_.size();
    if (width_ >= 0)
        size.setWidth(width_ - frameUsed_.left() - frameUsed_.right());
    if (height_ >= 0)
        size.setHeight(height_ - frameUsed_.top() - frameUsed_.bottom());
    window_.resize(size);
}

bool OuterWindowSize::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched == &window_ && window_.windowHandle())
            window_.windowHandle()->installEventFilter(this);
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
        if ((width_ >= 0 || height_ >= 0) && frame() != frameUsed_)
            apply();
        break;
    default:
        break;
    }
    return false;
}

} // namespace pelkora
