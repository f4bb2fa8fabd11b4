#include "ui/CentreOnScreen.h"

#include "ui/WindowFrame.h"

#include <QEvent>
#include <QScreen>

namespace pelkora {
namespace {

void placeInTheMiddle(QWidget &window)
{
    const QRect screen = window.screen()->geometry();
    const QSize outer = window.frameGeometry().size();
    window.move(screen.x() + (screen.width() - outer.width()) / 2,
                screen.y() + (screen.height() - outer.height()) / 2);
}

// Centres the window again when its frame changes, until it is first hidden.
class FramedCentring final : public QObject {
public:
    explicit FramedCentring(QWidget &window) : QObject(&window), window_(window), frameUsed_(windowFrame(window))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &window_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            if (const QMargins frame = windowFrame(window_); frame != frameUsed_) {
                frameUsed_ = frame;
                placeInTheMiddle(window_);
            }
            break;
        case QEvent::Hide:
            deleteLater();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget &window_;
    QMargins frameUsed_;
};

} // namespace

void centreOnScreen(QWidget *window)
{
    placeInTheMiddle(*window);
    new FramedCentring(*window);
}

} // namespace pelkora
