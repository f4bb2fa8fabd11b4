#pragma once

class QWidget;

namespace pelkora {

// Qt gives an X11 window whose title is empty the application's name as its
// caption. This keeps the caption that the window manager shows blank while
// the window's title is empty; elsewhere it does nothing.
void keepEmptyCaptionBlank(QWidget &window);

} // namespace pelkora
