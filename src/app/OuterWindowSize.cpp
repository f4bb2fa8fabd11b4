#include "app/OuterWindowSize.h"

#include <QEvent>
#include <QWidget>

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
    const QRect outer = window_.frameGeometry();
    const QRect inner = window_.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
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
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == &window_ && (width_ >= 0 || height_ >= 0) && frame() != frameUsed_)
            apply();
        break;
    default:
        break;
    }
    return false;
}

} // namespace pelkora
