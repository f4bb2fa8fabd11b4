/*
 * Overwrites an X11 window's two caption properties with zero-length values while its Qt title is
 * empty. An event filter owned by the window does this once at the start and again on title,
 * window-id and show events. The atoms it needs are requested at construction, and their replies
 * are taken at the first write, all over Qt's own X connection.
 */
#include "platform/linux/BlankCaption.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace pelkora {
namespace {

// An atom asked for at once and taken when first needed, so that building
// the window never waits on the X server's answer.
class LaterAtom {
public:
    LaterAtom(xcb_connection_t *connection, const char *name)
        : connection_(connection), cookie_(xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name))
    {
    }
    ~LaterAtom()
    {
        // A reply that nobody fetched would stay queued in the connection, so it is given up by
        // its sequence number.
        if (!taken_)
            xcb_discard_reply(connection_, cookie_.sequence);
    }
    // A copy would hold the same cookie and take or discard its reply a second time.
    LaterAtom(const LaterAtom &) = delete;
    LaterAtom &operator=(const LaterAtom &) = delete;

    xcb_atom_t get()
    {
        if (!taken_) {
            // Set before the reply is looked at: a cookie can be redeemed only once, so after a
            // failure the atom stays XCB_ATOM_NONE and is not asked for again.
            taken_ = true;
            if (xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection_, cookie_, nullptr)) {
                atom_ = reply->atom;
                std::free(reply);
            }
        }
        return atom_;
    }

private:
    xcb_connection_t *connection_;
    xcb_intern_atom_cookie_t cookie_;
    bool taken_ = false;
    xcb_atom_t atom_ = XCB_ATOM_NONE;
};

// Empties the caption properties again each time Qt has written them.
class BlankCaption final : public QObject {
public:
    BlankCaption(QWidget &window, xcb_connection_t *connection)
        : QObject(&window), window_(window), connection_(connection),
          netWmName_(connection, "_NET_WM_NAME"), utf8String_(connection, "UTF8_STRING")
    {
        // Sends both atom requests now; they would otherwise wait in xcb's output buffer, and the
        // first get() would wait longer.
        xcb_flush(connection);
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
        // The filter only watches: false lets the event go on to its receiver.
        return false;
    }

private:
    void blankIfEmpty()
    {
        // The created test comes before winId(), which would itself force a native window into
        // being.
        if (!window_.windowTitle().isEmpty() || !window_.testAttribute(Qt::WA_WState_Created))
            return;
        const auto id = xcb_window_t(window_.winId());
        const xcb_atom_t netWmName = netWmName_.get();
        const xcb_atom_t utf8String = utf8String_.get();
        // Zero elements of 8 bits leave the property present but empty, which differs from
        // deleting it.
        if (netWmName != XCB_ATOM_NONE && utf8String != XCB_ATOM_NONE)
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, netWmName, utf8String, 8, 0, nullptr);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                            nullptr);
        xcb_flush(connection_);
    }

    QWidget &window_;
    xcb_connection_t *connection_;
    LaterAtom netWmName_;
    LaterAtom utf8String_;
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
