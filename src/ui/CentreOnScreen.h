#pragma once

class QWidget;

namespace pelkora {

// Places a dialog so that its outer frame, title bar included, sits in the
// middle of its screen. The window manager frames a window only after it is
// shown, so while it is shown the first time the place is asked for again
// whenever the frame changes; a move by the user is left alone.
void centreOnScreen(QWidget *window);

} // namespace pelkora
