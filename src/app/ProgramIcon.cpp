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

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

QString pictureFile(int size)
{
    return QStringLiteral(":/icons/pelkora-%1.png").arg(size);
}

// QImage, unlike QPixmap, may be made on any thread.
std::vector<QImage> iconPictures()
{
    std::vector<QImage> pictures;
    for (int size : kSizes)
        pictures.emplace_back(pictureFile(size));
    return pictures;
}

} // namespace

QIcon programIcon()
{
    loadIconResource();
    // Each picture is decoded when a size first asks for it.
    QIcon icon;
    for (int size : kSizes)
        icon.addFile(pictureFile(size), QSize(size, size));
    return icon;
}

ProgramIconRead::ProgramIconRead()
{
    loadIconResource();
    pictures_ = std::async(std::launch::async, iconPictures);
}

QIcon ProgramIcons::full() const
{
    QIcon icon = beforeFirstPaint;
    icon.addPixmap(QPixmap::fromImage(largest));
    return icon;
}

ProgramIcons ProgramIconRead::icons()
{
    ProgramIcons icons;
    for (const QImage &picture : pictures_.get()) {
        if (picture.width() <= 128)
            icons.beforeFirstPaint.addPixmap(QPixmap::fromImage(picture));
        else
            icons.largest = picture;
    }
    return icons;
}

} // namespace pelkora
