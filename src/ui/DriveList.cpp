#include "ui/DriveList.h"

#include "platform/Volumes.h"
#include "platform/DirectoryReader.h"
#include "state/Paths.h"
#include "ui/ReadingThreads.h"

#include <QAccessibleWidget>

namespace pelkora {
namespace {

// On Linux Qt speaks a combo box's text as its name; the drive list's name
// is its job, and the chosen volume its value.
class DriveListAccessible final : public QAccessibleWidget {
public:
    explicit DriveListAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::ComboBox) {}
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<const QComboBox *>(widget())->currentText();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *driveListAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1String(DriveList::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new DriveListAccessible(static_cast<QWidget *>(object));
}

bool isInside(const QByteArray &path, const QByteArray &folder)
{
    return folder == "/" || path == folder || path.startsWith(folder + '/');
}

// The directory, or its nearest ancestor that still exists, never above the volume.
QByteArray nearestFolder(const DirectoryReader &reader, QByteArray directory, const QByteArray &volume)
{
    // A remembered folder may have gone; fall back towards the volume's root.
    while (!reader.isDirectory(directory) && directory.size() > volume.size())
        directory = parentPath(directory);
    return directory;
}

} // namespace

DriveList::DriveList(Volumes &volumes, const DirectoryReader &reader, QWidget *parent)
    : QComboBox(parent), volumes_(volumes), reader_(reader)
{
    static const bool accessibleInstalled = (QAccessible::installFactory(driveListAccessible), true);
    Q_UNUSED(accessibleInstalled);
    reloadVolumes();
    // Only a change of volume is a drive change: picking the volume already
    // chosen changes nothing. The program's own changes block the signal.
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::pickVolume);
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
    volumesRead_.start(
        [this, &volumes = volumes_, checks = checks_](const BackgroundRead::StillWanted &stillWanted) {
            const std::vector<QByteArray> mounted = volumes.mountPoints();
            // Each check then runs, and may hang, on its own volume's threads.
            setReadingMountPoints(mounted);
            auto points = std::make_shared<std::vector<QByteArray>>(checks.folders(volumes, mounted, stillWanted));
            return [this, points] { showVolumes(*points); };
        },
        isVisible());
}

void DriveList::showVolumes(const std::vector<QByteArray> &points)
{
    const QByteArray selected = currentVolume();
    {
        const QSignalBlocker blocker(this);
        clear();
        for (const QByteArray &point : points)
            addItem(displayPath(point), point);
        const int index = findData(selected.isEmpty() ? QByteArrayLiteral("/") : selected);
        setCurrentIndex(index < 0 ? 0 : index);
    }
    // A path followed before the first volumes came lies on one of them.
    if (selected.isEmpty() && !followed_.isEmpty())
        followPath(followed_);
}

void DriveList::followPath(const QByteArray &path)
{
    followed_ = path;
    pickRead_.cancel();
    if (count() == 0)
        return;
    const QByteArray volume = volumeOf(path, mountPoints());
    currentDirectories_[volume] = path;
    const QSignalBlocker blocker(this);
    setCurrentIndex(findData(volume));
}

void DriveList::pickVolume()
{
    pickRead_.start(
        rememberedDirectory(), [this, &reader = reader_, volume = currentVolume(), remembered = rememberedDirectory()](const BackgroundRead::StillWanted &) {
            return [this, directory = nearestFolder(reader, remembered, volume)] { emit driveChanged(directory); };
        },
        isVisible());
}

QByteArray DriveList::rememberedDirectory() const
{
    const auto it = currentDirectories_.find(currentVolume());
    return it == currentDirectories_.end() ? currentVolume() : it->second;
}

QByteArray DriveList::currentVolume() const
{
    return currentData().toByteArray();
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
