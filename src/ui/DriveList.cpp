#include "ui/DriveList.h"

#include "platform/Volumes.h"
#include "platform/linux/FileStatus.h"
#include "state/Paths.h"

namespace pelkora {
namespace {

bool isDirectory(const QByteArray &path)
{
    const std::optional<FileStatus> status = fileStatus(path);
    return status && status->type == FileType::Directory;
}

bool isInside(const QByteArray &path, const QByteArray &folder)
{
    return folder == "/" || path == folder || path.startsWith(folder + '/');
}

} // namespace

DriveList::DriveList(Volumes &volumes, QWidget *parent) : QComboBox(parent), volumes_(volumes)
{
    reloadVolumes();
    // Only a change of volume is a drive change: picking the volume already
    // chosen changes nothing. The program's own changes block the signal.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit driveChanged(currentDirectory()); });
}

QByteArray DriveList::volumeOf(const QByteArray &path, const std::vector<QByteArray> &mountPoints)
{
    QByteArray best = QByteArrayLiteral("/");
    for (const QByteArray &point : mountPoints) {
        if (isInside(path, point) && point.size() > best.size())
            best = point;
    }
    return best;
}

std::vector<QByteArray> DriveList::mountPoints() const
{
    std::vector<QByteArray> points;
    for (int i = 0; i < count(); ++i)
        points.push_back(itemData(i).toByteArray());
    return points;
}

void DriveList::reloadVolumes()
{
    const QByteArray selected = currentVolume();
    const QSignalBlocker blocker(this);
    clear();
    for (const QByteArray &point : volumes_.mountPoints())
        addItem(displayPath(point), point);
    const int index = findData(selected.isEmpty() ? QByteArrayLiteral("/") : selected);
    setCurrentIndex(index < 0 ? 0 : index);
}

void DriveList::followPath(const QByteArray &path)
{
    const QByteArray volume = volumeOf(path, mountPoints());
    currentDirectories_[volume] = path;
    const QSignalBlocker blocker(this);
    setCurrentIndex(findData(volume));
}

QByteArray DriveList::currentVolume() const
{
    return currentData().toByteArray();
}

QByteArray DriveList::currentDirectory() const
{
    const QByteArray volume = currentVolume();
    const auto it = currentDirectories_.find(volume);
    QByteArray directory = it == currentDirectories_.end() ? volume : it->second;
    // A remembered folder may have gone; fall back towards the volume's root.
    while (!isDirectory(directory) && directory.size() > volume.size())
        directory = parentPath(directory);
    return directory;
}

void DriveList::chooseVolume(int index)
{
    if (index >= 0 && index < count())
        setCurrentIndex(index);
}

void DriveList::showPopup()
{
    // A medium may have been mounted since the list was last read.
    reloadVolumes();
    QComboBox::showPopup();
}

} // namespace pelkora
