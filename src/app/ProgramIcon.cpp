#include "app/ProgramIcon.h"

#include <QPixmap>

// The icon lives in the static library; nothing else would pull its resource
// into the program.
static void loadIconResource()
{
    Q_INIT_RESOURCE(programicon);
}

namespace pelkora {
namespace {

// QImage, unlike QPixmap, may be made on any thread.
std::vector<QImage> iconPictures()
{
    std::vector<QImage> pictures;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        pictures.emplace_back(QStringLiteral(":/icons/pelkora-%1.png").arg(size));
    return pictures;
}

QIcon iconOf(const std::vector<QImage> &pictures)
{
    QIcon icon;
    for (const QImage &picture : pictures)
        icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

} // namespace

QIcon programIcon()
{
    loadIconResource();
    return iconOf(iconPictures());
}

ProgramIconRead::ProgramIconRead()
{
    loadIconResource();
    pictures_ = std::async(std::launch::async, iconPictures);
}

ProgramIcons ProgramIconRead::icons()
{
    ProgramIcons icons;
    for (const QImage &picture : pictures_.get()) {
        const QPixmap pixmap = QPixmap::fromImage(picture);
        if (picture.width() <= 128)
            icons.beforeFirstPaint.addPixmap(pixmap);
        icons.full.addPixmap(pixmap);
    }
    return icons;
}

} // namespace pelkora
