#pragma once

#include <QMargins>
#include <QObject>

class QWidget;

namespace pelkora {

// Keeps a top-level window at the outer size last asked for, frame and title
// bar included. The window manager adds its frame only after the window is
// shown, so a size asked for earlier is asked for again once the frame is
// known, and again when the window is first drawn, which is when a Wayland
// window gets its own decoration. The user's own resizing is left alone.
class OuterWindowSize final : public QObject {
    Q_OBJECT
public:
    explicit OuterWindowSize(QWidget &window);

    void setWidth(int pixels);
    void setHeight(int pixels);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins frame() const;
    void apply();

    QWidget &window_;
    int width_ = -1;  // -1 until asked for
    int height_ = -1;
    QMargins frameUsed_;
};

} // namespace pelkora
