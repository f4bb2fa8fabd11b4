#include "support/Eventually.h"
#include "support/FakeServices.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"
#include "ui/DriveList.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace pelkora {
namespace {

// The directory a pick of the volume that holds it leads to, as the user
// picks it after another.
QByteArray pickedAgain(DriveList &drives, const QByteArray &volume)
{
    QByteArray picked;
    const auto connection = QObject::connect(&drives, &DriveList::driveChanged,
                                             [&picked](const QByteArray &directory) { picked = directory; });
    drives.chooseVolume(drives.findData(QByteArrayLiteral("/")));
    drives.chooseVolume(drives.findData(volume));
    EXPECT_TRUE(testing::eventually([&] { return !drives.reading(); }));
    QObject::disconnect(connection);
    return picked;
}

TEST(DriveList, ARemovedCurrentDirectoryFallsBackToItsNearestFolderLeft)
{
    testing::TempTree tree;
    tree.file("volume/kept/gone/deeper/file");
    tree.link("volume/kept/link", "gone");
    testing::FakeVolumes volumes;
    volumes.points = {"/", tree.path("volume")};
    testing::FakeDirectoryReader reader;
    DriveList drives(volumes, reader);
    ASSERT_TRUE(testing::eventually([&] { return !drives.reading(); }));

    drives.followPath(tree.path("volume/kept/link/deeper"));
    EXPECT_EQ(pickedAgain(drives, tree.path("volume")), tree.path("volume/kept/link/deeper"));
    ASSERT_TRUE(QDir(QFile::decodeName(tree.path("volume/kept/gone"))).removeRecursively());
    // The dangling link is no folder either.
    EXPECT_EQ(pickedAgain(drives, tree.path("volume")), tree.path("volume/kept"));

    // Never above the volume's root, even when the root itself has gone.
    ASSERT_TRUE(QDir(QFile::decodeName(tree.path("volume"))).removeRecursively());
    EXPECT_EQ(pickedAgain(drives, tree.path("volume")), tree.path("volume"));
}

std::vector<QByteArray> listed(const DriveList &drives)
{
    std::vector<QByteArray> points;
    for (int i = 0; i < drives.count(); ++i)
        points.push_back(drives.itemData(i).toByteArray());
    return points;
}

// One hung mount point neither holds up the others nor gets a check of its
// own each time the list is read.
TEST(DriveList, AHungMountPointIsListedByItsPathAndCheckedOnce)
{
    testing::FakeVolumes volumes;
    volumes.points = {"/", "/media/a", "/media/hung", "/media/z", "/etc/hosts"};
    volumes.notFolders = {"/etc/hosts"};
    volumes.block("/media/hung");
    testing::FakeDirectoryReader reader;
    const std::vector<QByteArray> folders{"/", "/media/a", "/media/hung", "/media/z"};
    {
        DriveList drives(volumes, reader);
        ASSERT_TRUE(testing::eventually([&] { return !drives.reading(); }));
        EXPECT_EQ(listed(drives), folders);
        const int checks = volumes.checksSeen();
        for (int i = 0; i < 3; ++i) {
            drives.reloadVolumes();
            ASSERT_TRUE(testing::eventually([&] { return !drives.reading(); }));
        }
        EXPECT_EQ(listed(drives), folders);
        // Only the three points that answer are checked again, each time.
        EXPECT_EQ(volumes.checksSeen(), checks + 3 * 3);
    }
    volumes.release();
}

} // namespace
} // namespace pelkora
