#include "app/OuterWindowSize.h"

#include "app/WindowFrame.h"

#include <QEvent>
#include <QWidget>

namespace pelkora {

OuterWindowSize::OuterWindowSize(QWidget &window) : window_(window)
{
    window_.installEventFilter(this);
}

void OuterWindowSize::setWidth(int pixels)
{
    frameUsed_ = windowFrame(window_);
    widthAskedFor_ = true;
    window_.resize(pixels - frameUsed_.left() - frameUsed_.right(), window_.height());
}

void OuterWindowSize::setHeight(int pixels)
{
    frameUsed_ = windowFrame(window_);
    heightAskedFor_ = true;
    window_.resize(window_.width(), pixels - frameUsed_.top() - frameUsed_.bottom());
}

void OuterWindowSize::followFrame()
{
    const QMargins frame = windowFrame(window_);
    const QMargins grown = frame - frameUsed_;
    frameUsed_ = frame;
    QSize size = window_.size();
    if (widthAskedFor_)
        size.rwidth() -= grown.left() + grown.right();
    if (heightAskedFor_)
        size.rheight() -= grown.top() + grown.bottom();
    window_.resize(size);
}

bool OuterWindowSize::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == &window_ && windowFrame(window_) != frameUsed_)
            followFrame();
        break;
    default:
        break;
    }
    return false;
}

} // namespace pelkora
