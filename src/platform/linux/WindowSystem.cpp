/*
 * Chooses the Qt platform plugins from the environment and tests whether a display can be reached.
 * The choice looks only at which variables are set, while the tests open a connection to the X11
 * or Wayland server and drop it at once.
 */
#include "platform/linux/WindowSystem.h"

#include <QtGlobal>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace pelkora {

QByteArray chooseQtPlatform(const QByteArray &requested, bool hasX11Display, bool hasWaylandDisplay)
{
    if (!requested.isEmpty())
        return requested;
    if (hasX11Display)
        return hasWaylandDisplay ? QByteArrayLiteral("xcb;wayland") : QByteArrayLiteral("xcb");
    if (hasWaylandDisplay)
        return QByteArrayLiteral("wayland");
    return {};
}

namespace {

bool x11DisplayAnswers()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so success shows only in the error state,
    // and the object is disconnected either way.
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool waylandDisplayAnswers(const QByteArray &display)
{
    // An absolute name is used as it is; "wayland-0" with XDG_RUNTIME_DIR "/run/user/1000" gives
    // "/run/user/1000/wayland-0".
    const QByteArray path = display.startsWith('/') ? display : qgetenv("XDG_RUNTIME_DIR") + '/' + display;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that fills sun_path completely is refused too, which leaves room for the closing NUL
    // that the zeroed address provides.
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answers = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return answers;
}

} // namespace

bool windowSystemReachable()
{
    // A platform already set is accepted without a test. chooseQtPlatformFromEnvironment stores
    // its choice in this same variable, so this function must run before it to learn whether a
    // display answers.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && x11DisplayAnswers())
        return true;
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    return !wayland.isEmpty() && waylandDisplayAnswers(wayland);
}

void chooseQtPlatformFromEnvironment()
{
    const QByteArray platform =
        chooseQtPlatform(qgetenv("QT_QPA_PLATFORM"), !qEnvironmentVariableIsEmpty("DISPLAY"),
                         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace pelkora
