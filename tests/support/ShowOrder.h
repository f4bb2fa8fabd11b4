#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace pelkora::testing {

// Records, at each show of a widget, whether its window had already been
// asked for on screen.
class ShowOrder final : public QObject {
public:
    std::vector<bool> windowShownAtEachShow;

    explicit ShowOrder(QWidget &widget) : widget_(widget) { widget.installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == &widget_) {
            const QWindow *handle = widget_.window()->windowHandle();
            windowShownAtEachShow.push_back(handle && handle->isVisible());
        }
        return false;
    }

private:
    QWidget &widget_;
};

} // namespace pelkora::testing
