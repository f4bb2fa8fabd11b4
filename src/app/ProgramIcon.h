#pragma once

#include <QIcon>
#include <QImage>

#include <future>
#include <vector>

namespace pelkora {

// The program's rocket, in every size the desktop asks for.
QIcon programIcon();

// The rocket at start: the window manager reads a window's whole icon before
// it shows the window, and the 256-pixel picture is three quarters of it.
struct ProgramIcons {
    QIcon beforeFirstPaint; // every picture up to 128 pixels
    QImage largest;         // made a pixmap only when the full icon is made
    // Every picture.
    QIcon full() const;
};

// The rocket's pictures, decoded on a thread of their own while the window is
// being built.
class ProgramIconRead {
public:
    ProgramIconRead();
    // Waits for the pictures; call it once.
    ProgramIcons icons();

private:
    std::future<std::vector<QImage>> pictures_;
};

} // namespace pelkora
