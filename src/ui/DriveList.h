#pragma once

#include <QComboBox>

#include <map>

namespace pelkora {

class Volumes;

// The drive list: one entry per mounted volume, each remembering its own
// current directory (its root at first).
class DriveList final : public QComboBox {
    Q_OBJECT
public:
    DriveList(Volumes &volumes, QWidget *parent = nullptr);

    // Reads the mounted volumes again, keeping the remembered directories.
    void reloadVolumes();
    // Selects the volume that holds the path and records the path as its
    // current directory; no driveChanged follows.
    void followPath(const QByteArray &path);
    QByteArray currentVolume() const;
    // The current directory of the selected volume, or of its nearest
    // ancestor that still exists.
    QByteArray currentDirectory() const;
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

    Volumes &volumes_;
    std::map<QByteArray, QByteArray> currentDirectories_;
};

} // namespace pelkora
