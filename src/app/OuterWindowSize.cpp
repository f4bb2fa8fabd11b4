/*
 * Turns the outer width and height asked for into a client size by taking off the frame's margins,
 * and repeats this when the frame changes or, for sides that had to wait, when a minimised window
 * is shown again.
 */
#include "app/OuterWindowSize.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace pelkora {

OuterWindowSize::OuterWindowSize(QWidget &window) : window_(window), frame_(window)
{
    // A new frame changes every side that was asked for.
    connect(&frame_, &FrameWatcher::frameChanged, this, [this] { resizeSides(true, true); });
    window_.installEventFilter(this);
}

bool OuterWindowSize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window_ && event->type() == QEvent::WindowStateChange && !window_.isMinimized()
        && (widthWaits_ || heightWaits_))
        resizeSides(std::exchange(widthWaits_, false), std::exchange(heightWaits_, false));
    // The event still goes on to the window.
    return false;
}

void OuterWindowSize::setWidth(int pixels)
{
    width_ = pixels;
    resizeSides(true, frame_.lookAgain());
}

void OuterWindowSize::setHeight(int pixels)
{
    height_ = pixels;
    resizeSides(frame_.lookAgain(), true);
}

void OuterWindowSize::resizeSides(bool width, bool height)
{
    // Qt shows a minimised window again when it is resized.
    if (window_.isMinimized()) {
        widthWaits_ |= width;
        heightWaits_ |= height;
        return;
    }
    const QMargins frame = frame_.frame();
    QSize size = window_.size();
    // With an outer width of 400 and frame margins of 4 on the left and right, the window gets
    // 392; a side not included keeps its present size.
    if (width_ >= 0 && width)
        size.setWidth(width_ - frame.left() - frame.right());
    if (height_ >= 0 && height)
        size.setHeight(height_ - frame.top() - frame.bottom());
    window_.resize(size);
}

} // namespace pelkora
