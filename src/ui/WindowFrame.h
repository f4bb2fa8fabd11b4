#pragma once

#include <QMargins>
#include <QWidget>
#include <QWindow>

namespace pelkora {

// The frame and title bar around a top-level window; empty until the window
// manager (or, on Wayland, the window's own decoration) has framed it. Asked
// of the window itself: the widget's copy follows only moves and resizes, and
// a Wayland window's decoration comes with neither.
inline QMargins windowFrame(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace pelkora
