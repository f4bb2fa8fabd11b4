/*
 * Converts byte paths to a list of file URLs and back. The writer percent-encodes bytes that
 * cannot stand plainly and ends each URL with CRLF; the reader also takes LF and drops lines it
 * cannot accept as local paths.
 */
#include "state/FileUris.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

using Paths = std::vector<QByteArray>;

TEST(FileUrisTest, PathsBecomeFileUrlsByteForByte)
{
    EXPECT_EQ(fileUriList({"/home/ada/a b.txt", "/caf\xe9/100%", "/x/#?;~_-.", "/"}),
              "file:///home/ada/a%20b.txt\r\n"
              "file:///caf%E9/100%25\r\n"
              "file:///x/%23%3F%3B~_-.\r\n"
              "file:///\r\n");
    // The encoded newline in the second path cannot be mistaken for the end of a URL, so two paths
    // come back, not three.
    const Paths odd{"/caf\xe9/n\xff\x01me", "/a\nb"};
    EXPECT_EQ(localPathsOfUriList(fileUriList(odd)), odd);
}

TEST(FileUrisTest, OnlyThisMachinesPlainFilePathsAreTaken)
{
    // An unacceptable line yields no path rather than a repaired one: /a/../etc is not resolved to
    // /etc.
    const struct {
        const char *list;
        Paths paths;
    } cases[] = {
        {"file:///a/b\r\nfile:///c\n", {"/a/b", "/c"}},
        {"# a comment\r\nfile://localhost/d/e/\r\n", {"/d/e"}},
        {"file:///", {"/"}},
        {"file://otherhost/a\r\nhttp://example.com/a\r\nsmb:///a\r\n", {}},
        {"file:///a/../etc\r\nfile:///a/./b\r\nfile:///a//b\r\nfile:///a%00b\r\n", {}},
        {"file:///a?q\r\nfile:///a#f\r\nfile://a\r\n", {}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(localPathsOfUriList(c.list), c.paths) << c.list;
}

} // namespace
} // namespace pelkora
