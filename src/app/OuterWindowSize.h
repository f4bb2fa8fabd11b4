#pragma once

#include <QMargins>
#include <QObject>

class QWidget;

namespace pelkora {

// Gives a top-level window an outer size, frame and title bar included, one
// side at a time. The window manager adds its frame only after the window is
// shown, so when the frame changes the outer size of each side once asked for
// is kept by changing the client size. Any other resizing, the user's
// included, is left alone.
class OuterWindowSize final : public QObject {
    Q_OBJECT
public:
    explicit OuterWindowSize(QWidget &window);

    void setWidth(int pixels);
    void setHeight(int pixels);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followFrame();

    QWidget &window_;
    bool widthAskedFor_ = false;
    bool heightAskedFor_ = false;
    QMargins frameUsed_;
};

} // namespace pelkora
