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
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != &window_)
        return false;
    // A key the focused control leaves travels on to its parents; judge it once,
    // on its way to the first receiver.
    QWidget *first = QWidget::keyboardGrabber();
    if (!first)
        first = QApplication::focusWidget();
    if (first && first->window() == &window_ && widget != first)
        return false;
    return handler_(*static_cast<QKeyEvent *>(event));
}

} // namespace pelkora
