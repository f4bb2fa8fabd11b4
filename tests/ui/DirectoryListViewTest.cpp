#include "support/Eventually.h"
#include "support/FakeServices.h"
#include "support/QtPrinters.h"
#include "support/ReadWaits.h"
#include "support/TempTree.h"
#include "ui/DirectoryListView.h"
#include "ui/FileListView.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

// The rows a file list's read was to bring, when that read is dropped (its
// list parked), are read by the directory list itself.
TEST(DirectoryListView, RowsWhoseFileListReadIsDroppedAreReadAlone)
{
    const testing::ProgramReadWaits waits;
    testing::TempTree tree;
    tree.file("sub/a.txt");
    testing::FakeDirectoryReader reader;
    DirectoryListView dirs(reader);
    FileListView files(FileListView::Selection::Single, reader);
    files.setSubdirectoryTaker([&dirs](const QByteArray &folder) { return dirs.subdirectoryPart(folder); });

    reader.block(tree.path());
    {
        const DirectoryListView::SharingReads sharing(dirs);
        dirs.setPath(tree.path());
        files.setDirectoryAndFlags(tree.path(), AttributeFlags{});
    }
    ASSERT_TRUE(testing::eventually([&] { return reader.unfinished() == 1; }));
    files.park();
    ASSERT_TRUE(testing::eventually([&] { return reader.unfinished() == 2; }));
    reader.release();
    ASSERT_TRUE(testing::eventually([&] { return !dirs.reading() && reader.unfinished() == 0; }));
    EXPECT_EQ(dirs.row(dirs.count() - 1).name, "sub");
}

} // namespace
} // namespace pelkora
