#pragma once

#include <QByteArray>

namespace pelkora {

// The Qt platform plugins to try, in order, for a session with these
// displays. The user's own QT_QPA_PLATFORM always wins. X11, XWayland
// included, comes first because only there can the program place its window;
// native Wayland, where the compositor places it, is the fallback. Empty
// leaves the choice to Qt.
QByteArray chooseQtPlatform(const QByteArray &requested, bool hasX11Display, bool hasWaylandDisplay);

// Makes that choice for this process from its environment; call it before
// the QApplication exists.
void chooseQtPlatformFromEnvironment();

// Whether a window can open: the user chose a Qt platform, or DISPLAY or
// WAYLAND_DISPLAY names a display that answers. Call it before the
// QApplication exists, which would abort without one.
bool windowSystemReachable();

} // namespace pelkora
