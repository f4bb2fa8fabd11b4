#pragma once

#include "ui/FrameWatcher.h"

#include <QObject>

class QWidget;

namespace pelkora {

// Gives a top-level window an outer size, frame and title bar included, one
// side at a time. The window manager adds its frame only after the window is
// shown (a Wayland window draws its own decoration when first exposed), so
// each side once asked for is asked for again when the frame changes; a size
// given to the other side, by the user too, stays. A minimised window (one
// started minimised is framed while minimised) takes its size when it is
// shown again: a resize would show it.
class OuterWindowSize final : public QObject {
    Q_OBJECT
public:
    explicit OuterWindowSize(QWidget &window);

    void setWidth(int pixels);
    void setHeight(int pixels);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resizeSides(bool width, bool height);

    QWidget &window_;
    FrameWatcher frame_;
    int width_ = -1;  // -1 until asked for
    int height_ = -1;
    // Sides asked for while the window was minimised.
    bool widthWaits_ = false;
    bool heightWaits_ = false;
};

} // namespace pelkora
