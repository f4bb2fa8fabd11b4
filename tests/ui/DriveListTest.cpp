#include "support/FakeServices.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"
#include "ui/DriveList.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace pelkora {
namespace {

TEST(DriveList, ARemovedCurrentDirectoryFallsBackToItsNearestFolderLeft)
{
    testing::TempTree tree;
    tree.file("volume/kept/gone/deeper/file");
    tree.link("volume/kept/link", "gone");
    testing::FakeVolumes volumes;
    volumes.points = {"/", tree.path("volume")};
    testing::FakeDirectoryReader reader;
    DriveList drives(volumes, reader);

    drives.followPath(tree.path("volume/kept/link/deeper"));
    EXPECT_EQ(drives.currentDirectory(), tree.path("volume/kept/link/deeper"));
    ASSERT_TRUE(QDir(QFile::decodeName(tree.path("volume/kept/gone"))).removeRecursively());
    // The dangling link is no folder either.
    EXPECT_EQ(drives.currentDirectory(), tree.path("volume/kept"));

    // Never above the volume's root, even when the root itself has gone.
    ASSERT_TRUE(QDir(QFile::decodeName(tree.path("volume"))).removeRecursively());
    EXPECT_EQ(drives.currentDirectory(), tree.path("volume"));
}

} // namespace
} // namespace pelkora
