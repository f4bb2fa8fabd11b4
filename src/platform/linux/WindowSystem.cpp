#include "platform/linux/WindowSystem.h"

#include <QtGlobal>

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

void chooseQtPlatformFromEnvironment()
{
    const QByteArray platform =
        chooseQtPlatform(qgetenv("QT_QPA_PLATFORM"), !qEnvironmentVariableIsEmpty("DISPLAY"),
                         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace pelkora
