#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace pelkora {

// Dialogs place themselves in the middle of the screen when they are created.
inline void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window->move((area.width() - window->width()) / 2, (area.height() - window->height()) / 2);
    }
}

} // namespace pelkora
