#pragma once

#include <QIcon>
#include <QImage>

#include <future>
#include <vector>

namespace pelkora {

// The program's rocket, in every size the desktop asks for.
QIcon programIcon();

// The rocket's pictures, decoded on a thread of their own while the window is
// being built.
class ProgramIconRead {
public:
    ProgramIconRead();
    // Waits for the pictures; call it once.
    QIcon icon();

private:
    std::future<std::vector<QImage>> pictures_;
};

} // namespace pelkora
