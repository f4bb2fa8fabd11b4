#pragma once

#include <QMargins>
#include <QObject>

class QWidget;

namespace pelkora {

// Follows the frame and title bar around a top-level window. The window
// manager frames a window only after it is shown (on Wayland the window draws
// its own decoration when first exposed), so the frame is looked at again on
// each show, move, resize and expose, and a new one is told of.
class FrameWatcher final : public QObject {
    Q_OBJECT
public:
    explicit FrameWatcher(QWidget &window, QObject *parent = nullptr);

    // The frame last looked at.
    QMargins frame() const { return frame_; }
    // Looks at the window's frame now; true when it differs from the last.
    bool lookAgain();

signals:
    void frameChanged();
    void windowHidden();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &window_;
    QMargins frame_;
};

} // namespace pelkora
