/*
 * Pins the listing file down from both sides: the bytes listingBytes() writes and what
 * readListing() accepts. Golden files and literal texts fix the layout, a header, a count line and
 * one line of four fields per entry, and the same bytes are then read back into a SelectionList. A
 * table of damaged files shows that the reader returns false yet leaves the entries read so far in
 * the list, so a caller has to look at the result and not just at the list.
 */
#include "state/ListingFormat.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>

namespace pelkora {
namespace {

// A file that does not open fails the expectation but does not stop the test; readAll() then gives
// an empty array, so the comparison that follows fails as well.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(PELKORA_TEST_FIXTURES "/listing/")
               + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Builds predictable entries that must stay in step with the golden files. Launch counts start
// below zero (-5, -2, 1, ...) so that the minus sign is covered, and reach 292 for the last of 100
// entries; the paths contain a space.
std::vector<SelectionEntry> numberedEntries(int count)
{
    std::vector<SelectionEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({QStringLiteral("Program %1").arg(i), "/opt/app " + QByteArray::number(i) + "/run",
                           QString(), qint16(i * 3 - 5)});
    return entries;
}

TEST(ListingFormat, WriterMatchesTheGoldenFilesByteForByte)
{
    // These sizes cover the empty list and the one, two and three digit forms of the count line:
    // 00, 07, then 12 and 100 with a space in front.
    for (int count : {0, 7, 12, 100}) {
        const QByteArray golden = fixture(("entries-" + std::to_string(count) + ".ini").c_str());
        EXPECT_EQ(listingBytes(numberedEntries(count)), golden) << count;
        SelectionList read;
        EXPECT_TRUE(readListing(golden, read)) << count;
        EXPECT_EQ(read.entries(), numberedEntries(count)) << count;
    }
    // Commas inside the quoted description and parameters must not split the line into more than
    // four fields.
    const std::vector<SelectionEntry> comma{
        {QStringLiteral("Editor, plain"), "/usr/bin/mousepad", QStringLiteral("--new,window"), 14}};
    EXPECT_EQ(listingBytes(comma), fixture("comma.ini"));
    SelectionList read;
    EXPECT_TRUE(readListing(fixture("comma.ini"), read));
    EXPECT_EQ(read.entries(), comma);
}

TEST(ListingFormat, CountTextAndFreshFile)
{
    // Below 10 the count is padded with a zero; from 10 on it gets a leading space instead, so 100
    // takes four characters. The reader has to accept that space.
    EXPECT_EQ(listCountText(0), "00");
    EXPECT_EQ(listCountText(9), "09");
    EXPECT_EQ(listCountText(10), " 10");
    EXPECT_EQ(listCountText(100), " 100");
    EXPECT_EQ(freshListingBytes(), "[LISTINGS]\r\nList Count=00\r\n");
    SelectionList read;
    EXPECT_TRUE(readListing(freshListingBytes(), read));
    EXPECT_EQ(read.count(), 0);
}

// entriesKept is the number of complete entries before the point of failure. With a count of 2 and
// a second launch count of 40000, the first entry is kept and the result is 1.
struct CorruptCase {
    const char *what;
    QByteArray bytes;
    int entriesKept;
};

class CorruptListingTest : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptListingTest, IsRefusedKeepingWhatWasRead)
{
    SelectionList list;
    // A fresh list for each case makes the count show just what this one read added.
    EXPECT_FALSE(readListing(GetParam().bytes, list)) << GetParam().what;
    EXPECT_EQ(list.count(), GetParam().entriesKept) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptListingTest,
    ::testing::Values(
        CorruptCase{"empty file", "", 0},
        CorruptCase{"header in lower case", "[listings]\r\nList Count=00\r\n", 0},
        CorruptCase{"no count line", "[LISTINGS]\r\n", 0},
        CorruptCase{"count key misspelt", "[LISTINGS]\r\nList count=00\r\n", 0},
        CorruptCase{"count above 100", "[LISTINGS]\r\nList Count= 101\r\n", 0},
        CorruptCase{"count not a number", "[LISTINGS]\r\nList Count=ab\r\n", 0},
        CorruptCase{"tab before the count", "[LISTINGS]\r\nList Count=\t01\r\n\"A\",\"/a\",\"\",1\r\n", 0},
        CorruptCase{"plus sign", "[LISTINGS]\r\nList Count=+1\r\n\"A\",\"/a\",\"\",1\r\n", 0},
        CorruptCase{"text after the count", "[LISTINGS]\r\nList Count=01 \r\n\"A\",\"/a\",\"\",1\r\n", 0},
        CorruptCase{"three counted, two there", "[LISTINGS]\r\nList Count=03\r\n\"A\",\"/a\",\"\",1\r\n\"B\",\"/b\",\"\",2\r\n\r\n", 2},
        CorruptCase{"fewer than four fields", "[LISTINGS]\r\nList Count=01\r\n\"A\",\"/a\",\"\"", 0},
        CorruptCase{"launch count not a number", "[LISTINGS]\r\nList Count=01\r\n\"A\",\"/a\",\"\",many\r\n", 0},
        CorruptCase{"launch count past 16 bits", "[LISTINGS]\r\nList Count=02\r\n\"A\",\"/a\",\"\",1\r\n\"B\",\"/b\",\"\",40000\r\n", 1},
        CorruptCase{"launch count one above 16 bits", "[LISTINGS]\r\nList Count=01\r\n\"A\",\"/a\",\"\",32768\r\n", 0},
        CorruptCase{"launch count one below 16 bits", "[LISTINGS]\r\nList Count=01\r\n\"A\",\"/a\",\"\",-32769\r\n", 0}));

// These are the limits of qint16; the corrupt cases 32768 and -32769 lie one step outside them.
TEST(ListingFormat, TheLargestAndSmallestLaunchCountsReadBack)
{
    // Selection Edit limits a count to these, so the program writes them itself.
    const std::vector<SelectionEntry> entries{{QStringLiteral("Most"), "/most", QString(), 32767},
                                              {QStringLiteral("Least"), "/least", QString(), -32768}};
    const QByteArray bytes = listingBytes(entries);
    EXPECT_EQ(bytes, "[LISTINGS]\r\nList Count=02\r\n\"Most\",\"/most\",\"\",32767\r\n"
                     "\"Least\",\"/least\",\"\",-32768\r\n\r\n");
    SelectionList read;
    EXPECT_TRUE(readListing(bytes, read));
    EXPECT_EQ(read.entries(), entries);
}

TEST(ListingFormat, ReaderRulesForFieldsAndExtraLines)
{
    // Spaces before a field are skipped, text after a closing quote is dropped,
    // an unquoted field runs to the comma, lines past the count are not read.
    const QByteArray bytes = "[LISTINGS]\r\nList Count= 01\r\n   \"Desc\" junk,/plain/path ,\"-a\",-7\r\n"
                             "\"Extra\",\"/x\",\"\",1\r\n";
    SelectionList list;
    ASSERT_TRUE(readListing(bytes, list));
    ASSERT_EQ(list.count(), 1);
    // The space after /plain/path belongs to the unquoted field and stays, while the one after
    // "Desc" goes with the dropped text. The count of 1 keeps the "Extra" line out.
    EXPECT_EQ(list.at(0), (SelectionEntry{QStringLiteral("Desc"), "/plain/path ", QStringLiteral("-a"), -7}));
    // A count of 0 or less reads no entries.
    SelectionList negative;
    EXPECT_TRUE(readListing("[LISTINGS]\r\nList Count=  -3\r\n\"A\",\"/a\",\"\",1\r\n", negative));
    EXPECT_EQ(negative.count(), 0);
    // Files edited on Linux may end their lines with LF alone.
    SelectionList lf;
    EXPECT_TRUE(readListing("[LISTINGS]\nList Count=01\n\"A\",\"/a\",\"\",3\n", lf));
    EXPECT_EQ(lf.count(), 1);
}

TEST(ListingFormat, WhatIsReadWritesBackTheSame)
{
    // A hand-edited unquoted field cannot keep a double quote the writer could
    // not quote; the first save must already give the file that stays.
    const QByteArray edited = "[LISTINGS]\r\nList Count=01\r\nDe\"sc,/a\"b/c,-x \"y\",4\r\n";
    SelectionList first;
    ASSERT_TRUE(readListing(edited, first));
    // The reader drops the double quotes inside unquoted fields, so De"sc becomes Desc and /a"b/c
    // becomes /ab/c. What remains can be quoted by the writer and gives the same entries on the
    // second read.
    EXPECT_EQ(first.at(0), (SelectionEntry{QStringLiteral("Desc"), "/ab/c", QStringLiteral("-x y"), 4}));
    SelectionList second;
    ASSERT_TRUE(readListing(listingBytes(first.entries()), second));
    EXPECT_EQ(second.entries(), first.entries());
}

} // namespace
} // namespace pelkora
