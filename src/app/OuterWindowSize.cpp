#include "app/OuterWindowSize.h"

#include "ui/WindowFrame.h"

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
    apply(true, false);
}

void OuterWindowSize::setHeight(int pixels)
{
    height_ = pixels;
    apply(false, true);
}

void OuterWindowSize::apply(bool width, bool height)
{
    const QMargins frame = windowFrame(window_);
    // A new frame changes every side that was asked for.
    const bool newFrame = frame != frameUsed_;
    frameUsed_ = frame;
    QSize size = window_.size();
    if (width_ >= 0 && (width || newFrame))
        size.setWidth(width_ - frame.left() - frame.right());
    if (height_ >= 0 && (height || newFrame))
        size.setHeight(height_ - frame.top() - frame.bottom());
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
        if (windowFrame(window_) != frameUsed_)
            apply(false, false);
        break;
    default:
        break;
    }
    return false;
}

} // namespace pelkora
