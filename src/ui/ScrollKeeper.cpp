#include "ui/ScrollKeeper.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QScrollBar>

namespace pelkora {

ScrollKeeper::ScrollKeeper(QAbstractItemView &view) : QObject(&view), view_(view)
{
    for (QScrollBar *bar : {view_.horizontalScrollBar(), view_.verticalScrollBar()}) {
        // A range that grows as the rows are laid out can take the offsets again.
        connect(bar, &QScrollBar::rangeChanged, this, [this] { putBack(); });
        // Dragging, the arrows, the wheel: the user's own place from now on.
        connect(bar, &QScrollBar::actionTriggered, this, [this] { wanted_.reset(); });
    }
    view_.installEventFilter(this);
    view_.viewport()->installEventFilter(this);
}

void ScrollKeeper::replaceRows(bool readAgain, const std::function<void()> &replace)
{
    if (!readAgain) {
        wanted_.reset();
        replace();
        return;
    }
    const QPoint offsets(view_.horizontalScrollBar()->value(), view_.verticalScrollBar()->value());
    const bool autoScroll = view_.hasAutoScroll();
    view_.setAutoScroll(false);
    replace();
    view_.setAutoScroll(autoScroll);
    wanted_ = offsets;
    putBack();
}

void ScrollKeeper::putBack()
{
    if (!wanted_)
        return;
    view_.horizontalScrollBar()->setValue(wanted_->x());
    view_.verticalScrollBar()->setValue(wanted_->y());
}

bool ScrollKeeper::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        wanted_.reset();
        break;
    default:
        break;
    }
    return false;
}

} // namespace pelkora
