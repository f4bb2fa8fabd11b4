#pragma once

#include "ui/BackgroundRead.h"
#include "ui/VolumeChecks.h"

#include <QComboBox>

#include <map>
#include <vector>

namespace pelkora {

class DirectoryReader;
class Volumes;

// The drive list: one entry per mounted volume, each remembering its own
// current directory (its root at first). The volumes, and whether a
// volume's directory is still there, are read in the background: a mount
// that hangs holds up neither the window nor the other volumes, and shows
// in the list by its path.
class DriveList final : public QComboBox {
    Q_OBJECT
public:
    DriveList(Volumes &volumes, const DirectoryReader &reader, QWidget *parent = nullptr);

    // Reads the mounted volumes again, keeping the remembered directories.
    void reloadVolumes();
    // Whether a read asked for is not shown yet.
    bool reading() const { return volumesRead_.pending() || pickRead_.pending(); }
    // Selects the volume that holds the path and records the path as its
    // current directory; no driveChanged follows, and a pick of a volume
    // still being read is dropped.
    void followPath(const QByteArray &path);
    QByteArray currentVolume() const;
    // Picks a volume as the user does; driveChanged follows when it is
    // another volume than the one chosen.
    void chooseVolume(int index);

    // The volume among these mount points that holds the path.
    static QByteArray volumeOf(const QByteArray &path, const std::vector<QByteArray> &mountPoints);

signals:
    // The user picked another volume; the argument is its current directory.
    void driveChanged(const QByteArray &directory);

protected:
    void showPopup() override;

private:
    std::vector<QByteArray> mountPoints() const;
    void showVolumes(const std::vector<QByteArray> &points);
    // Finds where the volume picked is and then reports the drive change.
    void pickVolume();
    QByteArray rememberedDirectory() const;

    Volumes &volumes_;
    const DirectoryReader &reader_;
    std::map<QByteArray, QByteArray> currentDirectories_;
    // The path last followed, for the volumes still being read.
    QByteArray followed_;
    VolumeChecks checks_;
    BackgroundRead volumesRead_;
    BackgroundRead pickRead_;
};

} // namespace pelkora
