/*
 * Puts work off until a window's first paint, through an event filter that removes and deletes
 * itself then, and shows a window while one child is kept hidden.
 */
#include "ui/FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace pelkora {
namespace {

class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget &window, std::function<void()> then) : QObject(&window), then_(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) {
            watched->removeEventFilter(this);
            // The paint is flushed to the screen before the loop turns again.
            QTimer::singleShot(0, parent(), std::move(then_));
            deleteLater();
        }
        // The window still gets the event and paints itself.
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

void afterFirstPaint(QWidget &window, std::function<void()> then)
{
    new FirstPaintWatch(window, std::move(then));
}

void showWindowBeforeChild(QWidget &child, const std::function<void()> &showWindow)
{
    // Asks for the child's own hidden state, because isVisible() is false for a child whose window
    // is not shown yet.
    const bool shown = !child.isHidden();
    if (shown)
        child.hide();
    showWindow();
    if (shown)
        child.show();
}

} // namespace pelkora
