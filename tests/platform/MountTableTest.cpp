/*
 * Feeds a fixed mount table in the kernel's mountinfo format through the parser, then through the
 * filter that picks the mount points offered for browsing.
 */
#include "platform/MountTable.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

// `/home` appears twice to exercise the removal of duplicates, and `\\040` puts the kernel's octal
// escape for a blank into a path. The last line has no valid fields.
const QByteArray kMountInfo =
    "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
    "23 28 0:22 / /sys rw,relatime - sysfs sysfs rw\n"
    "24 28 0:6 / /dev rw,relatime - devtmpfs devtmpfs rw\n"
    "28 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
    "29 28 8:1 / /home rw,relatime shared:2 master:1 - ext4 /dev/sda1 rw\n"
    "30 28 0:40 / /tmp rw - tmpfs tmpfs rw\n"
    "31 28 0:41 / /run rw - tmpfs tmpfs rw\n"
    "32 31 0:42 / /run/user/1000 rw - tmpfs tmpfs rw\n"
    "33 31 8:17 / /run/media/ada/USB\\040STICK rw - vfat /dev/sdb1 rw\n"
    "34 23 0:30 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
    "35 28 7:0 / /snap/core/1 ro - squashfs /dev/loop0 ro\n"
    "36 28 0:50 / /mnt/data rw - nfs4 server:/data rw\n"
    "37 28 8:1 / /home rw - ext4 /dev/sda1 rw\n"
    "garbage line\n";

TEST(MountTable, ParsesFieldsAndEscapes)
{
    const std::vector<MountEntry> entries = parseMountInfo(kMountInfo);
    // Fourteen lines go in and the malformed one is dropped without disturbing the order, which
    // the indexes below rely on.
    ASSERT_EQ(entries.size(), 13u);
    EXPECT_EQ(entries[3].mountPoint, "/");
    EXPECT_EQ(entries[4].fileSystemType, "ext4");  // optional fields before the dash
    EXPECT_EQ(entries[8].mountPoint, "/run/media/ada/USB STICK");
}

TEST(MountTable, KeepsRealVolumesOnceRootFirst)
{
    // Going by file system type alone would not do: the tmpfs on `/tmp` stays while those on
    // `/run` and `/run/user/1000` go.
    EXPECT_EQ(browsableMountPoints(parseMountInfo(kMountInfo)),
              (std::vector<QByteArray>{"/", "/home", "/mnt/data", "/run/media/ada/USB STICK", "/tmp"}));
    // With no table to read, the root is still offered.
    EXPECT_EQ(browsableMountPoints({}), (std::vector<QByteArray>{"/"}));
}

} // namespace
} // namespace pelkora
