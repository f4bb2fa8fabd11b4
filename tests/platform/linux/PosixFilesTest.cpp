/*
 * Checks which paths may be opened as regular files, how the size limit on reading works, and what
 * counts as a startable program. The files are made in a temporary tree, next to a few system
 * paths.
 */
#include "platform/linux/PosixFiles.h"
#include "platform/linux/ProgramFiles.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

TEST(RegularFile, ReadsRegularFilesOnly)
{
    testing::TempTree tree;
    tree.file("text", "hello");
    tree.fifo("pipe");
    tree.link("to-null", "/dev/null");
    tree.link("to-text", "text");

    QByteArray content;
    // Opened through a link: what counts is the target's type, so a link to a text file works and
    // one to /dev/null does not.
    RegularFile text = RegularFile::open(tree.path("to-text"));
    ASSERT_TRUE(text.isOpen());
    EXPECT_TRUE(text.readAll(content, 100));
    EXPECT_EQ(content, "hello");

    // A FIFO with no writer would block a plain open; it must be refused at once.
    for (const QByteArray &path : {tree.path("pipe"), tree.path("to-null"), QByteArray("/dev/zero"), tree.path(),
                                   tree.path("missing"), QByteArray()})
        EXPECT_FALSE(RegularFile::open(path).isOpen()) << path.constData();
}

TEST(RegularFile, ReadAllRefusesFilesOverTheLimit)
{
    testing::TempTree tree;
    tree.file("big", QByteArray(100, 'x'));
    QByteArray content;
    // The limit is inclusive: 100 bytes fail at 99 and pass at 100. A refusal leaves the content
    // empty instead of cut short.
    EXPECT_FALSE(RegularFile::open(tree.path("big")).readAll(content, 99));
    EXPECT_TRUE(content.isEmpty());
    EXPECT_TRUE(RegularFile::open(tree.path("big")).readAll(content, 100));
    EXPECT_EQ(content.size(), 100);
}

TEST(ProgramFiles, ProgramsAreExecutableElfOrScripts)
{
    testing::TempTree tree;
    tree.file("script", "#!/bin/sh\n");
    tree.chmod("script", 0755);
    tree.file("notes", "#!/bin/sh\n");  // not executable
    tree.file("data", "plain text");
    tree.chmod("data", 0755);
    EXPECT_TRUE(isStartableProgram(tree.path("script")));
    EXPECT_TRUE(isStartableProgram("/bin/sh"));
    EXPECT_FALSE(isStartableProgram(tree.path("notes")));
    EXPECT_FALSE(isStartableProgram(tree.path("data")));
    // A folder usually has execute permission too, so permission alone cannot decide.
    EXPECT_FALSE(isStartableProgram(tree.path()));
}

} // namespace
} // namespace pelkora
