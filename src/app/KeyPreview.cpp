#include "app/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace pelkora {

KeyPreview::KeyPreview(QWidget &window, Handler handler) : window_(window), handler_(std::move(handler))
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    // A key the focused control leaves travels on to its parents: it is judged
    // once, and any other event means its journey is over.
    if (event == judged_)
        return false;
    judged_ = nullptr;
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    if (static_cast<QWidget *>(watched)->window() != &window_)
        return false;
    const bool stop = handler_(*static_cast<QKeyEvent *>(event));
    judged_ = event;
    return stop;
}

} // namespace pelkora
