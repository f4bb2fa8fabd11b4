/*
 * Checks the launcher's plain logic without any window: how stored programs are sorted by launch
 * count, which paths may be stored, which directory a program starts in, and how typed text
 * becomes a launch count. The tests run tables of inputs against expected results. listOf() and
 * order() turn short one-letter lists into entries and back, so a case reads as a single word such
 * as "RQP".
 */
#include "launcher/LaunchCountText.h"
#include "launcher/LaunchDirectory.h"
#include "state/SelectionList.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

// Each name serves as both description and path, and the parameters stay empty, so a case gives
// only a name and a count.
std::vector<SelectionEntry> listOf(std::initializer_list<std::pair<const char *, qint16>> entries)
{
    std::vector<SelectionEntry> list;
    for (const auto &[name, count] : entries)
        list.push_back({QString::fromLatin1(name), QByteArray(name), QString(), count});
    return list;
}

// Reads the list back as one word by joining the descriptions.
QString order(const SelectionList &list)
{
    QString names;
    for (const SelectionEntry &entry : list.entries())
        names += entry.description;
    return names;
}

// Larger counts come first, but equal counts need not keep their order, so a stable sort would
// fail here. The expected orders are those of exchanging each place with any later entry of a
// larger count: in P1 Q1 R2, R swaps with P and leaves R Q P, where a stable sort would give R P
// Q.
TEST(SelectionListSort, ExchangesAsTheStoredOrderExpects)
{
    struct Case {
        std::vector<SelectionEntry> entries;
        const char *sorted;
    };
    const Case cases[] = {
        {listOf({{"P", 1}, {"Q", 1}, {"R", 2}}), "RQP"},
        {listOf({{"A", 5}, {"B", 3}, {"C", 4}}), "ACB"},
        {listOf({{"A", -1}, {"B", 0}, {"C", 0}}), "BCA"},
        {listOf({{"A", 0}, {"B", 0}, {"C", 0}}), "ABC"},
        {listOf({{"A", 1}, {"B", 2}, {"C", 2}, {"D", 3}}), "DCBA"},
        {listOf({}), ""},
    };
    for (const Case &c : cases) {
        SelectionList list;
        list.setEntries(c.entries);
        list.sortByLaunchCount();
        EXPECT_EQ(order(list), QString::fromLatin1(c.sorted));
    }
}

// The two entries differ in all four fields, so a sort that moved only the names or counts would
// show.
TEST(SelectionListSort, MovesEntriesWhole)
{
    SelectionList list;
    list.append({QStringLiteral("low"), "/bin/low", QStringLiteral("-a"), 1});
    list.append({QStringLiteral("high"), "/bin/high", QStringLiteral("-b"), 9});
    list.sortByLaunchCount();
    EXPECT_EQ(list.at(0), (SelectionEntry{QStringLiteral("high"), "/bin/high", QStringLiteral("-b"), 9}));
    EXPECT_EQ(list.at(1), (SelectionEntry{QStringLiteral("low"), "/bin/low", QStringLiteral("-a"), 1}));
}

// Paths are bytes, not text: 0xFF can never occur in valid UTF-8, yet it is accepted. The double
// quote and both line-ending characters are refused.
TEST(StorablePath, RefusesWhatTheListingFileCannotHold)
{
    EXPECT_TRUE(isStorablePath("/home/ada/a b;c,d.txt"));
    EXPECT_TRUE(isStorablePath("/home/ada/\xff.txt"));
    EXPECT_FALSE(isStorablePath("/home/ada/say \"hi\".txt"));
    EXPECT_FALSE(isStorablePath("/home/ada/two\nlines"));
    EXPECT_FALSE(isStorablePath("/home/ada/cr\r"));
}

// A file directly under the root keeps the slash as its directory, and a path with no usable slash
// gives no value rather than an empty one.
TEST(LaunchDirectory, IsEverythingBeforeTheLastSlash)
{
    struct Case {
        const char *path;
        std::optional<QByteArray> directory;
    };
    const Case cases[] = {
        {"/usr/bin/tool", "/usr/bin"},
        {"/apps/TOOL.EXE", "/apps"},
        {"/game", "/"},
        {"/usr/bin/", "/usr"},  // a slash as the final character does not count
        {"tool", std::nullopt},
        {"dir/", std::nullopt},
        {"/", std::nullopt},
        {"", std::nullopt},
        {"bin/tool", "bin"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(launchDirectory(c.path), c.directory) << c.path;
}

TEST(LaunchCountText, NumericTest)
{
    for (const char *text : {"0", "12", "-1", "+7", "2.5", ".5", "5.", "1e3", "1E+2", "2.5e-1", "  42  ", "-0"})
        EXPECT_TRUE(isNumericText(QString::fromLatin1(text))) << text;
    for (const char *text : {"", " ", "abc", "12a", "1.2.3", "e5", "--1", "1e", "+", ".", "0x10", "1 2"})
        EXPECT_FALSE(isNumericText(QString::fromLatin1(text))) << text;
}

// Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Results beyond the 16-bit range
// stop at its ends, even for 1e400, which is too large for a double.
TEST(LaunchCountText, RoundsHalfToEvenAndLimitsToSixteenBits)
{
    struct Case {
        const char *text;
        qint16 count;
    };
    const Case cases[] = {
        {"2.5", 2},      {"3.5", 4},       {"-1", -1},      {"-2.5", -2},     {"0.5", 0},
        {"1.5", 2},      {"2.49", 2},      {" 17 ", 17},    {"1e2", 100},     {"5.", 5},
        {"32767", 32767}, {"32768", 32767}, {"-32768", -32768}, {"-40000", -32768}, {"1e400", 32767},
        {"-1e400", -32768},
    };
    for (const Case &c : cases)
        EXPECT_EQ(launchCountFromText(QString::fromLatin1(c.text)), c.count) << c.text;
}

} // namespace
} // namespace pelkora
