/*
 * Checks which names a directory scan returns, in what order, and how it ends early or reports a
 * very large folder. Most tests scan a real temporary tree through PosixDirectoryReader, and the
 * results are unpacked into plain vectors for comparison. Two substitute readers serve the rest:
 * one counts the entries the real reader hands over, the other invents as many entries as asked.
 * The scan functions take the reader as an argument, which is what lets these be swapped in.
 */
#include "platform/linux/DirectoryReader.h"
#include "state/DirectoryScan.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

using Names = std::vector<QByteArray>;

// Copies the names out in their stored order, so a comparison checks the sorting as well as the
// contents.
Names unpacked(const PackedNames &names)
{
    Names all;
    for (size_t i = 0; i < names.size(); ++i)
        all.push_back(names.copy(i));
    return all;
}

class DirectoryScanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The files are made out of order, b.txt before A.txt, so a sorted result cannot come from
        // creation order alone.
        tree.file("b.txt");
        tree.file("A.txt");
        tree.file("c.doc");
        tree.file(".hidden");
        tree.file("locked.txt");
        tree.chmod("locked.txt", 0444);
        tree.file("\xc3\xa9t\xc3\xa9.txt");
        // The byte 0xff cannot occur in UTF-8, so this name survives only if names are handled as
        // raw bytes. A hex escape takes in every hex digit that follows it; the dot ends this one.
        tree.file("bad\xff.txt");
        tree.folder("sub");
        tree.folder(".config");
        tree.link("to-file", "b.txt");
        tree.link("to-dir", "sub");
        // A link without a target and a pipe count as system files: they are listed only when that
        // option is on.
        tree.link("dangling", "nowhere");
        tree.fifo("pipe");
    }
    testing::TempTree tree;
};

// Without exclusive, the other options add to the normal files; with it, only files having a
// chosen attribute remain. So options(true, false, true, false) leaves just the dangling link and
// the pipe.
AttributeFlags options(bool exclusive, bool readOnly, bool system, bool hidden)
{
    AttributeFlags flags;
    flags.normal = !exclusive;
    flags.readOnly = readOnly;
    flags.archive = false;
    flags.system = system;
    flags.hidden = hidden;
    return flags;
}

TEST_F(DirectoryScanTest, ListsFilesSortedWithoutDirectories)
{
    // The default flags still list the read-only locked.txt and the link to a file, but leave out
    // .hidden, the dangling link and the pipe.
    EXPECT_EQ(unpacked(listFiles(PosixDirectoryReader(), tree.path(), FilePatterns(), AttributeFlags{})),
              (Names{"A.txt", "b.txt", "bad\xff.txt", "c.doc", "locked.txt", "to-file", "\xc3\xa9t\xc3\xa9.txt"}));
    // The pattern ignores case, and a link is matched by its own name: to-file drops out although
    // it leads to b.txt.
    EXPECT_EQ(unpacked(listFiles(PosixDirectoryReader(), tree.path(), FilePatterns(QStringLiteral("*.TXT")), AttributeFlags{})),
              (Names{"A.txt", "b.txt", "bad\xff.txt", "locked.txt", "\xc3\xa9t\xc3\xa9.txt"}));
}

TEST_F(DirectoryScanTest, AttributeOptionsPickFiles)
{
    const FilePatterns all;
    EXPECT_EQ(unpacked(listFiles(PosixDirectoryReader(), tree.path(), all, options(false, false, true, false))),
              (Names{"A.txt", "b.txt", "bad\xff.txt", "c.doc", "dangling", "locked.txt", "pipe", "to-file",
                     "\xc3\xa9t\xc3\xa9.txt"}));
    // The hidden folder .config stays out, since the attribute options do not bring directories
    // into a file listing.
    EXPECT_EQ(unpacked(listFiles(PosixDirectoryReader(), tree.path(), all, options(true, false, false, true))), (Names{".hidden"}));
    EXPECT_EQ(unpacked(listFiles(PosixDirectoryReader(), tree.path(), all, options(true, true, false, false))), (Names{"locked.txt"}));
    EXPECT_EQ(unpacked(listFiles(PosixDirectoryReader(), tree.path(), all, options(true, false, true, false))), (Names{"dangling", "pipe"}));
}

TEST_F(DirectoryScanTest, ListsSubdirectoriesAndLinksToThem)
{
    // The last argument decides whether names starting with a dot are included. The dangling link
    // reaches no directory, so it is missing either way.
    EXPECT_EQ(unpacked(listSubdirectories(PosixDirectoryReader(), tree.path(), false)), (Names{"sub", "to-dir"}));
    EXPECT_EQ(unpacked(listSubdirectories(PosixDirectoryReader(), tree.path(), true)), (Names{".config", "sub", "to-dir"}));
}

TEST_F(DirectoryScanTest, OneReadListsTheFilesAndTheSubdirectories)
{
    struct Case {
        // With nullopt no subdirectories are listed; otherwise the value says whether hidden ones
        // are included.
        std::optional<bool> subdirectoriesWithHidden;
        Names subdirectories;
    };
    const Case cases[] = {
        {std::nullopt, {}},
        {false, {"sub", "to-dir"}},
        {true, {".config", "sub", "to-dir"}},
    };
    for (const Case &c : cases) {
        // The patterns apply to files only: sub is listed though it matches neither, and to-dir
        // matches to-* without becoming a file. The hidden option likewise concerns files, so
        // .config appears only when the last argument is true.
        const FolderListing listing = listFolder(PosixDirectoryReader(), tree.path(), FilePatterns(QStringLiteral("*.TXT;to-*")),
                                                 options(false, false, false, true), c.subdirectoriesWithHidden);
        EXPECT_EQ(unpacked(listing.files), (Names{"A.txt", "b.txt", "bad\xff.txt", "locked.txt", "to-file", "\xc3\xa9t\xc3\xa9.txt"}));
        EXPECT_EQ(unpacked(listing.subdirectories), c.subdirectories);
    }
}

// A missing path and a path that is a regular file both give an empty list, so a caller cannot
// tell them from an empty folder by the result.
TEST_F(DirectoryScanTest, UnreadableOrMissingDirectoryIsEmpty)
{
    EXPECT_TRUE(listFiles(PosixDirectoryReader(), tree.path("missing"), FilePatterns(), AttributeFlags{}).empty());
    EXPECT_TRUE(listSubdirectories(PosixDirectoryReader(), tree.path("b.txt"), true).empty());
}

// The real reader, counting the entries it hands out.
class CountingReader final : public DirectoryReader {
public:
    void read(const QByteArray &path, const Visit &visit) const override
    {
        // The visitor's answer is passed back unchanged, so a request to stop still reaches the
        // real reader.
        PosixDirectoryReader().read(path, [&](DirectoryEntry &entry) {
            ++visited;
            return visit(entry);
        });
    }
    bool isDirectory(const QByteArray &path) const override { return PosixDirectoryReader().isDirectory(path); }
    // Mutable because read is const.
    mutable int visited = 0;
};

TEST(DirectoryScan, AScanNoLongerWantedEndsEarlyWithNoNames)
{
    testing::TempTree big;
    for (int i = 0; i < 3000; ++i)
        big.file("file-" + QByteArray::number(i));
    for (const bool files : {true, false}) {
        CountingReader reader;
        int looks = 0;
        // Says yes at the first look and no at the second. The scan must then drop the names
        // gathered so far and not ask again, so looks ends at exactly 2.
        const auto wantedOnce = [&looks] { return ++looks < 2; };
        const PackedNames names = files ? listFiles(reader, big.path(), FilePatterns(), AttributeFlags{}, wantedOnce)
                                        : listSubdirectories(reader, big.path(), true, wantedOnce);
        EXPECT_TRUE(names.empty());
        EXPECT_EQ(looks, 2);
        // Fewer visits than files shows that the question is asked during the read, not just after
        // it.
        EXPECT_LT(reader.visited, 3000);
    }
}

// A folder of count regular files, none of them on disk.
class ManyFilesReader final : public DirectoryReader {
public:
    explicit ManyFilesReader(int count) : count_(count) {}
    void read(const QByteArray &, const Visit &visit) const override
    {
        for (int i = 0; i < count_; ++i) {
            // The entry lives for one visit only, so the pointer from name() must not be kept
            // beyond it.
            Entry entry("f" + QByteArray::number(i));
            if (!visit(entry))
                return;
        }
    }
    bool isDirectory(const QByteArray &) const override { return true; }

private:
    class Entry final : public DirectoryEntry {
    public:
        explicit Entry(QByteArray name) : name_(std::move(name)) {}
        const char *name() const override { return name_.constData(); }
        // The type is known without a status, so status() can return nothing and the entries still
        // list as files.
        std::optional<FileType> type() override { return FileType::Regular; }
        std::optional<FileStatus> status() override { return std::nullopt; }

    private:
        QByteArray name_;
    };
    int count_;
};

// The notice depends on entries read, not on names kept: 32767 entries give none, 32768 give one,
// and a folder scan is told too although it lists nothing. The file list is not cut short, as all
// 100000 names come back.
TEST(DirectoryScan, AFolderTooLargeToShowAtOnceIsToldOnce)
{
    for (const auto &[entries, toldTimes] : {std::pair{32767, 0}, std::pair{32768, 1}, std::pair{100000, 1}}) {
        for (const bool files : {true, false}) {
            const ManyFilesReader reader(entries);
            int told = 0;
            const auto tooLong = [&told] { ++told; };
            const size_t listed = files ? listFiles(reader, "/many", FilePatterns(), AttributeFlags{}, {}, tooLong).size()
                                        : listSubdirectories(reader, "/many", true, {}, tooLong).size();
            EXPECT_EQ(told, toldTimes) << entries << (files ? " files" : " folders");
            EXPECT_EQ(listed, files ? size_t(entries) : 0u);
        }
    }
}

} // namespace
} // namespace pelkora
