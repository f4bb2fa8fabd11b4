#include "platform/linux/DirectoryReader.h"
#include "state/DirectoryScan.h"
#include "state/PackedNames.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace pelkora {
namespace {

using Names = std::vector<QByteArray>;

Names sorted(const Names &names)
{
    PackedNames packed;
    for (const QByteArray &name : names)
        packed.append(name);
    packed.sort();
    Names all;
    for (size_t i = 0; i < packed.size(); ++i)
        all.push_back(packed.copy(i));
    return all;
}

TEST(PackedNames, SortsLettersRegardlessOfCaseThenByBytes)
{
    // "_" and "[" sort between the capitals and the small letters as bytes,
    // but before every letter once letters are folded.
    EXPECT_EQ(sorted({"b", "_x", "B", "a", "Ab", "A", "aB", "ab", "Z", "[", "a.txt"}),
              (Names{"[", "_x", "A", "a", "a.txt", "Ab", "aB", "ab", "B", "b", "Z"}));
}

TEST(PackedNames, SortsBytesThatAreNotUtf8AsUnsigned)
{
    EXPECT_EQ(sorted({"\xff", "z", "\xc3\xa9", "\x80" "a", "e", "E"}),
              (Names{"E", "e", "z", "\x80" "a", "\xc3\xa9", "\xff"}));
}

TEST(PackedNames, NamesAlikeForALongWayAreOrderedByWhereTheyDiffer)
{
    // Thirty-two bytes in common ends exactly where the sort's keys end.
    for (const QByteArray &prefix : {QByteArray(32, 'X'), QByteArray("Long-Common-Prefix-Of-The-Names-") + "0123456789"}) {
        const QByteArray lower = prefix.toLower();
        EXPECT_EQ(sorted({lower + "b1", prefix + "b1", lower + "B2", lower + "a", lower, lower + "a" + QByteArray(40, 'q'),
                          lower + "a" + QByteArray(40, 'Q')}),
                  (Names{lower, lower + "a", lower + "a" + QByteArray(40, 'Q'), lower + "a" + QByteArray(40, 'q'),
                         prefix + "b1", lower + "b1", lower + "B2"}))
            << prefix.constData();
    }
}

TEST(PackedNames, FindsAnExactNameInSortedNames)
{
    PackedNames names;
    for (const char *name : {"b", "A", "a", "c"})
        names.append(name);
    names.sort();
    EXPECT_EQ(names.indexOf("a"), 1);
    EXPECT_EQ(names.indexOf("A"), 0);
    EXPECT_EQ(names.indexOf("C"), -1);
    EXPECT_EQ(names.indexOf(""), -1);
    EXPECT_EQ(PackedNames().indexOf("a"), -1);
}

TEST(PackedNames, AnEmptyFolderHasNoNames)
{
    testing::TempTree tree;
    tree.folder("empty");
    const PackedNames names = listFiles(PosixDirectoryReader(), tree.path("empty"), FilePatterns(), AttributeFlags{});
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(names.size(), 0u);
    EXPECT_EQ(names.indexOf("a"), -1);
}

// The order told in the plainest way: fold every letter, compare, then bytes.
bool shownBefore(const QByteArray &a, const QByteArray &b)
{
    const std::string foldedA = a.toLower().toStdString();
    const std::string foldedB = b.toLower().toStdString();
    return foldedA != foldedB ? foldedA < foldedB : a.toStdString() < b.toStdString();
}

// The folder lists exactly the names, in the order told above, and finds each.
void expectListsInOrder(const testing::TempTree &tree, Names expected)
{
    std::sort(expected.begin(), expected.end(), shownBefore);
    const PackedNames names = listFiles(PosixDirectoryReader(), tree.path(), FilePatterns(), AttributeFlags{});
    ASSERT_EQ(names.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(names.copy(i), expected[i]) << i;
        ASSERT_EQ(names.indexOf(expected[i]), qsizetype(i));
    }
    EXPECT_EQ(names.indexOf("report-"), -1);
}

TEST(PackedNames, AFolderOfManyNamesListsInOrderAndFindsEachName)
{
    // Names that share long runs and differ by case, digits and odd bytes,
    // in many more than a sort of one step takes.
    testing::TempTree tree;
    Names expected;
    for (int i = 0; i < 3000; ++i) {
        QByteArray name = QByteArray(i % 2 ? "Report-" : "report-") + QByteArray::number(i * 7919 % 3001);
        if (i % 5 == 0)
            name += QByteArray(20, 'a') + char('A' + i % 26);
        if (i % 11 == 0)
            name += "\xe9";
        tree.file(name);
        expected.push_back(name);
    }
    expectListsInOrder(tree, expected);
}

TEST(PackedNames, AFolderLongerThanOneReadOfItLosesNoName)
{
    // Names alike for far longer than a sort key, filling the directory's
    // entries many times over what one read of it brings.
    testing::TempTree tree;
    Names expected;
    for (int i = 0; i < 6000; ++i) {
        const QByteArray name = QByteArray(i % 3 ? 150 : 149, i % 2 ? 'N' : 'n') + QByteArray::number(i * 7919 % 6007);
        tree.file(name);
        expected.push_back(name);
    }
    expectListsInOrder(tree, expected);
}

} // namespace
} // namespace pelkora
