/*
 * Checks the path helpers, which work on raw bytes: joining, finding the parent, resolving against
 * a working directory, and making text for display.
 */
#include "state/Paths.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

TEST(Paths, JoinAddsOneSeparator)
{
    EXPECT_EQ(joinPath("/", "a.txt"), "/a.txt");
    EXPECT_EQ(joinPath("/docs", "a.txt"), "/docs/a.txt");
    EXPECT_EQ(joinPath("/docs/", "a.txt"), "/docs/a.txt");
    // No current item: the path ends in the separator.
    EXPECT_EQ(joinPath("/docs", ""), "/docs/");
    EXPECT_EQ(joinPath("/", ""), "/");
}

TEST(Paths, ParentOfRootIsRoot)
{
    EXPECT_EQ(parentPath("/a/b"), "/a");
    EXPECT_EQ(parentPath("/a"), "/");
    EXPECT_EQ(parentPath("/"), "/");
}

TEST(Paths, AbsoluteCleanPathResolvesAgainstTheWorkingDirectory)
{
    // Surplus ".." steps stop at the root, so ../../.. from /a gives /. A leading dash or a space
    // is an ordinary part of a name.
    const struct {
        const char *path;
        const char *working;
        const char *expected;
    } cases[] = {
        {"b", "/a", "/a/b"},
        {".", "/a", "/a"},
        {"../b", "/a/c", "/a/b"},
        {"/x/./y//z/", "/a", "/x/y/z"},
        {"../../..", "/a", "/"},
        {"/", "/a", "/"},
        {"-rf notes.txt", "/", "/-rf notes.txt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(absoluteCleanPath(c.path, c.working), c.expected) << c.path << " in " << c.working;
}

TEST(Paths, DisplayReplacesBytesThatAreNotUtf8)
{
    // Valid UTF-8 is decoded, but the byte \xff becomes U+FFFD. The original byte is lost, so
    // display text cannot serve as a path again.
    EXPECT_EQ(displayPath("/t/caf\xc3\xa9"), QStringLiteral("/t/caf\u00e9"));
    EXPECT_EQ(displayPath("/t/bad\xff"), QStringLiteral("/t/bad\ufffd"));
}

} // namespace
} // namespace pelkora
