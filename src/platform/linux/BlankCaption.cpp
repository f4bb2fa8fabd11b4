#include "platform/linux/BlankCaption.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace pelkora {
namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// Empties the caption properties again each time Qt has written them.
class BlankCaption final : public QObject {
public:
    BlankCaption(QWidget &window, xcb_connection_t *connection)
        : QObject(&window), window_(window), connection_(connection),
          netWmName_(internAtom(connection, "_NET_WM_NAME")), utf8String_(internAtom(connection, "UTF8_STRING"))
    {
        window.installEventFilter(this);
        blankIfEmpty();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
        case QEvent::WinIdChange:
        case QEvent::Show:
            if (watched == &window_)
                blankIfEmpty();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void blankIfEmpty()
    {
        if (!window_.windowTitle().isEmpty() || !window_.testAttribute(Qt::WA_WState_Created))
            return;
        const auto id = xcb_window_t(window_.winId());
        if (netWmName_ != XCB_ATOM_NONE && utf8String_ != XCB_ATOM_NONE)
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, netWmName_, utf8String_, 8, 0, nullptr);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                            nullptr);
        xcb_flush(connection_);
    }

    QWidget &window_;
    xcb_connection_t *connection_;
    xcb_atom_t netWmName_;
    xcb_atom_t utf8String_;
};

} // namespace

void keepEmptyCaptionBlank(QWidget &window)
{
    // The offscreen platform offers the interface too, without a connection.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection())
        new BlankCaption(window, x11->connection());
}

} // namespace pelkora
