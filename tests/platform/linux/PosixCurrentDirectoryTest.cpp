/*
 * Changes the working directory of the test process itself and reads it back as raw bytes. The
 * directory belongs to the whole process, so the fixture notes it first and restores it after each
 * test.
 */
#include "platform/linux/PosixCurrentDirectory.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

class PosixCurrentDirectoryTest : public ::testing::Test {
protected:
    // Runs before tree is destroyed, so the process is not left standing in a deleted folder.
    void TearDown() override { EXPECT_TRUE(directory.change(before)); }

    testing::TempTree tree;
    PosixCurrentDirectory directory;
    // Reads directory, so it must be declared after it.
    const QByteArray before = directory.path();
};

TEST_F(PosixCurrentDirectoryTest, ChangesToAFolderByItsBytes)
{
    // A name that is no valid UTF-8 keeps its bytes both ways.
    for (const QByteArray &name : {QByteArray("plain"), QByteArray("caf\xe9 two")}) {
        const QByteArray folder = tree.folder(name);
        EXPECT_TRUE(directory.change(folder)) << name.constData();
        EXPECT_EQ(directory.path(), folder);
        EXPECT_EQ(currentWorkingDirectory(), folder);
    }
}

TEST_F(PosixCurrentDirectoryTest, AFolderThatCannotBeEnteredLeavesTheCurrentOne)
{
    ASSERT_TRUE(directory.change(tree.path()));
    tree.file("file");
    for (const QByteArray &target : {tree.path("missing"), tree.path("file"), QByteArray()})
        EXPECT_FALSE(directory.change(target)) << target.constData();
    EXPECT_EQ(directory.path(), tree.path());
}

} // namespace
} // namespace pelkora
