/*
 * Runs the directory reader and the status call against a real temporary tree holding files,
 * folders, links and a FIFO. Both follow symbolic links, so the expected types are those of the
 * targets, and a link that leads nowhere has no type or status.
 */
#include "platform/linux/DirectoryReader.h"
#include "platform/linux/FileStatus.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <map>

namespace pelkora {
namespace {

using Types = std::map<QByteArray, std::optional<FileType>>;

class DirectoryReaderTest : public ::testing::Test {
protected:
    // The link targets are relative, so they resolve inside the tree wherever it was created.
    void SetUp() override
    {
        tree.file("text");
        tree.file("sub/inner");
        tree.folder(".config");
        tree.link("to-text", "text");
        tree.link("to-sub", "sub");
        tree.link("dangling", "nowhere");
        tree.fifo("pipe");
    }

    // Every entry read from a directory, with the type of its target.
    static Types readTypes(const QByteArray &directory)
    {
        Types types;
        PosixDirectoryReader().read(directory, [&](DirectoryEntry &entry) {
            // emplace reports false for a name already stored, so an entry delivered twice fails
            // here instead of vanishing in the map.
            const bool first = types.emplace(entry.name(), entry.type()).second;
            EXPECT_TRUE(first) << entry.name();
            return true;
        });
        return types;
    }

    testing::TempTree tree;
};

TEST_F(DirectoryReaderTest, ReadsEveryEntryWithItsTargetsType)
{
    // The map is compared whole, so `.` and `..` must not be delivered, while the hidden `.config`
    // must be.
    EXPECT_EQ(readTypes(tree.path()), (Types{{"text", FileType::Regular},
                                             {"sub", FileType::Directory},
                                             {".config", FileType::Directory},
                                             {"to-text", FileType::Regular},
                                             {"to-sub", FileType::Directory},
                                             {"dangling", std::nullopt},
                                             {"pipe", FileType::Other}}));
}

TEST_F(DirectoryReaderTest, ALinkToADirectoryIsReadAndANonDirectoryHasNoEntries)
{
    EXPECT_EQ(readTypes(tree.path("to-sub")), (Types{{"inner", FileType::Regular}}));
    // The FIFO has no writer, and a plain read-only open of one would block, so the reader must
    // turn it down without waiting. The empty path is a failure like the rest, not the current
    // directory.
    for (const QByteArray &path :
         {tree.path("missing"), tree.path("text"), tree.path("to-text"), tree.path("pipe"), QByteArray()})
        EXPECT_TRUE(readTypes(path).empty()) << path.constData();
}

TEST_F(DirectoryReaderTest, StatusFollowsLinksAndGivesThePermissions)
{
    // Set on the file but read through the link, whose own mode bits would differ. The comparison
    // with 0640 also shows that the file type bits are masked out.
    tree.chmod("text", 0640);
    const std::optional<FileStatus> text = fileStatus(tree.path("to-text"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->type, FileType::Regular);
    EXPECT_EQ(text->permissions, 0640u);
    EXPECT_EQ(fileStatus(tree.path("to-sub"))->type, FileType::Directory);
    EXPECT_EQ(fileStatus(tree.path("pipe"))->type, FileType::Other);
    EXPECT_FALSE(fileStatus(tree.path("dangling")));
    EXPECT_FALSE(fileStatus(tree.path("missing")));
}

} // namespace
} // namespace pelkora
