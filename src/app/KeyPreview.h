#pragma once

#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace pelkora {

// Lets a window see every key press before the control that has the focus.
// The handler returns true to stop the key there. A key pressed while a
// menu or a drop-down list is open is the popup's: the handler never sees
// it. Esc while a tooltip shows only closes the tooltip.
class KeyPreview final : public QObject {
public:
    using Handler = std::function<bool(QKeyEvent &)>;
    KeyPreview(QWidget &window, Handler handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Shown { Nothing, Tooltip, Popup };
    static Shown shownNow();
    // What was shown when the key came, before anything on its way closed it.
    Shown shownAtKey(const QKeyEvent &key) const;
    void noteShortcutOverride(const QKeyEvent &key);

    QWidget &window_;
    Handler handler_;
    const QEvent *judged_ = nullptr;
    // A key press comes after its shortcut override, whose delivery may
    // already have closed a popup (a drop-down list closes on it when a
    // Wayland compositor sends the key to the main window).
    struct Override {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        quint64 timestamp = 0;
        quint32 scanCode = 0;
        Shown shown = Shown::Nothing;
        bool isOf(const QKeyEvent &press) const;
    };
    std::optional<Override> override_;
};

} // namespace pelkora
