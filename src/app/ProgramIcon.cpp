#include "app/ProgramIcon.h"

// The icon lives in the static library; nothing else would pull its resource
// into the program.
static void loadIconResource()
{
    Q_INIT_RESOURCE(programicon);
}

namespace pelkora {

QIcon programIcon()
{
    loadIconResource();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/pelkora-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace pelkora
