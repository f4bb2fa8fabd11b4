#pragma once

#include <QMargins>
#include <QWidget>

namespace pelkora {

// The frame and title bar the window manager puts around a top-level window;
// empty until the window manager has framed it.
inline QMargins windowFrame(const QWidget &window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace pelkora
