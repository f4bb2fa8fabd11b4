#include "support/TempTree.h"
#include "ui/IconThemeIndexes.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

QByteArray index(const QByteArray &inherits)
{
    QByteArray text = "[Icon Theme]\nName=t\nDirectories=16x16/places\n";
    if (!inherits.isEmpty())
        text += "Inherits=" + inherits + "\n";
    return text + "\n[16x16/places]\nSize=16\nType=Fixed\n";
}

// The indexes Qt reads to look an icon up: the theme's from the first search
// path that has one, each theme it inherits, the fallback, and hicolor last.
TEST(IconThemeIndexes, ReadsEachIndexAnIconLookupReads)
{
    const testing::TempTree tree;
    tree.file("first/parent/index.theme", index("child"));  // a cycle ends
    tree.file("first/hicolor/index.theme", index({}));
    tree.file("first/unused/index.theme", index({}));
    tree.file("second/child/index.theme", index("parent,missing"));
    tree.file("second/parent/index.theme", index({}));       // the first path's is the one
    tree.file("second/fallback/index.theme", index({}));
    tree.folder("first/nameless");                            // a theme folder without an index
    const auto path = [&](const char *file) { return QString::fromUtf8(tree.path(file)); };
    const struct {
        const char *theme, *fallback;
        QStringList read;
    } cases[] = {
        {"child", "",
         {path("second/child/index.theme"), path("first/parent/index.theme"), path("first/hicolor/index.theme")}},
        {"nameless", "fallback", {path("second/fallback/index.theme"), path("first/hicolor/index.theme")}},
        {"", "", {path("first/hicolor/index.theme")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.theme);
        const IconThemeIndexes indexes({QString::fromLatin1(c.theme), QString::fromLatin1(c.fallback),
                                        {path("first"), path("second")}});
        EXPECT_EQ(indexes.readFiles(), c.read);
    }
}

} // namespace
} // namespace pelkora
