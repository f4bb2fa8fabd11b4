#include "app/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolTip>
#include <QWidget>

namespace pelkora {

bool KeyPreview::Override::isOf(const QKeyEvent &press) const
{
    return press.key() == key && press.modifiers() == modifiers && press.timestamp() == timestamp
           && press.nativeScanCode() == scanCode;
}

KeyPreview::KeyPreview(QWidget &window, Handler handler) : window_(window), handler_(std::move(handler))
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    qApp->removeEventFilter(this);
}

KeyPreview::Shown KeyPreview::shownNow()
{
    if (QApplication::activePopupWidget())
        return Shown::Popup;
    return QToolTip::isVisible() ? Shown::Tooltip : Shown::Nothing;
}

void KeyPreview::noteShortcutOverride(const QKeyEvent &key)
{
    // Only its first stop counts: the popup may close on the way.
    if (override_ && override_->isOf(key))
        return;
    override_ = Override{key.key(), key.modifiers(), key.timestamp(), key.nativeScanCode(), shownNow()};
}

KeyPreview::Shown KeyPreview::shownAtKey(const QKeyEvent &key) const
{
    if (override_ && override_->isOf(key))
        return override_->shown;
    return shownNow();
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    // A key the focused control leaves travels on to its parents: it is judged
    // once, and any other event means its journey is over.
    if (event == judged_)
        return false;
    judged_ = nullptr;
    if (event->type() == QEvent::ShortcutOverride) {
        noteShortcutOverride(*static_cast<QKeyEvent *>(event));
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto &key = *static_cast<QKeyEvent *>(event);
    const Shown shown = shownAtKey(key);
    override_.reset();
    bool stop = false;
    if (static_cast<QWidget *>(watched)->window() == &window_) {
        const bool popupNow = QApplication::activePopupWidget() != nullptr;
        if (shown == Shown::Popup || popupNow) {
            // Closed on its way here, the popup had the key. Still open, it
            // passes the key on (a menu its arrows to the menu bar).
            stop = !popupNow;
        } else if (shown == Shown::Tooltip && key.key() == Qt::Key_Escape) {
            QToolTip::hideText();
            stop = true;
        } else {
            stop = handler_(key);
        }
    }
    // Marked after the handler: a dialog it opens runs events of its own.
    judged_ = event;
    return stop;
}

} // namespace pelkora
