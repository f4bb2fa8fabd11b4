/*
 * Turns title options into date text, time text and whole captions, and compares each with a fixed
 * expected string. The options go through datePattern or timePattern, formatDateTime applies that
 * pattern to a moment in a given locale, and composeTitle builds the joined caption. Moment and
 * locale are passed in, so no expected text depends on the clock or the desktop's language. The
 * last two tests cover a separate matter, the quotes around a stored editor command.
 */
#include "platform/CommandLine.h"
#include "prefs/EditorName.h"
#include "prefs/TitleComposer.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
// Day and month are single digits, so padding shows (3 against 03), and they differ, so a swapped
// day and month shows too.
const QDate kTuesday(1996, 9, 3);
// An hour past noon tells the 12-hour formats (2:05) from the 24-hour one (14:05).
const QDateTime kAfternoon(kTuesday, QTime(14, 5, 9));

// Each number picks the form of one part: dateOptions(1, 1, 1, 0, 0) asks for a short weekday, a
// padded day, a short month name, a two-digit year and the day before the month, hence "Tue, 03
// Sep 96". A weekDay of 0 leaves the weekday out. The compiler accepts the five ints in any order,
// so keep to this one.
TitleOptions dateOptions(int weekDay, int day, int month, int year, int order)
{
    TitleOptions o;
    o.weekDay = weekDay;
    o.day = day;
    o.month = month;
    o.year = year;
    o.dateOrder = order;
    return o;
}

struct DateCase {
    TitleOptions options;
    const char *text;
    // Rows that give no date of their own use the Tuesday.
    QDate date = kTuesday;
};

class DateTextTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateTextTest, Formats)
{
    const TitleOptions &o = GetParam().options;
    EXPECT_EQ(formatDateTime(datePattern(o), QDateTime(GetParam().date, QTime(14, 5, 9)), kEnglish),
              QString::fromLatin1(GetParam().text));
}

// A month shown as a number is joined with slashes, as in 9/3/1996. A named month takes spaces,
// and putting it first adds a comma before the year, as in September 3, 1996.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, DateTextTest,
                         ::testing::Values(DateCase{dateOptions(2, 0, 2, 1, 0), "Tuesday, 3 September 1996"},
                                           DateCase{dateOptions(2, 0, 2, 1, 1), "Tuesday, September 3, 1996"},
                                           DateCase{dateOptions(1, 1, 1, 0, 0), "Tue, 03 Sep 96"},
                                           DateCase{dateOptions(1, 1, 1, 0, 1), "Tue, Sep 03, 96"},
                                           DateCase{dateOptions(0, 0, 0, 1, 0), "3/9/1996"},
                                           DateCase{dateOptions(0, 0, 0, 1, 1), "9/3/1996"},
                                           DateCase{dateOptions(2, 1, 0, 0, 1), "Tuesday, 9/03/96"},
                                           // A two-digit year keeps its leading zero in every format.
                                           DateCase{dateOptions(1, 1, 1, 0, 0), "Fri, 07 Jan 05", QDate(2005, 1, 7)},
                                           DateCase{dateOptions(1, 1, 1, 0, 1), "Fri, Jan 07, 05", QDate(2005, 1, 7)},
                                           DateCase{dateOptions(0, 0, 0, 0, 0), "7/1/05", QDate(2005, 1, 7)},
                                           DateCase{dateOptions(0, 0, 0, 0, 1), "1/7/05", QDate(2005, 1, 7)},
                                           DateCase{dateOptions(0, 0, 2, 0, 0), "1 January 00", QDate(2000, 1, 1)}));

TEST(TimeText, FormatsEachChoice)
{
    struct Case {
        QTime time;
        int format;
        const char *text;
    };
    // Half past midnight has to read 12:30 AM, not 0:30, and noon 12:00 PM. Only format 2 pads the
    // hour: 9:01:22 becomes 09:01:22.
    const Case cases[] = {
        {QTime(14, 5, 9), 0, "2:05 PM"},  {QTime(14, 5, 9), 1, "2:05:09 PM"}, {QTime(14, 5, 9), 2, "14:05:09"},
        {QTime(9, 1, 22), 0, "9:01 AM"},  {QTime(9, 1, 22), 1, "9:01:22 AM"}, {QTime(9, 1, 22), 2, "09:01:22"},
        {QTime(0, 30, 0), 0, "12:30 AM"}, {QTime(12, 0, 0), 0, "12:00 PM"},
    };
    for (const Case &c : cases) {
        TitleOptions o;
        o.timeFormat = c.format;
        EXPECT_EQ(formatDateTime(timePattern(o), QDateTime(kTuesday, c.time), kEnglish), QString::fromLatin1(c.text))
            << c.format;
    }
}

TEST(TimeText, SeparatorsAndDesignatorsComeFromTheLocale)
{
    // Day, year and order keep their defaults, so the day-first order comes from the options; the
    // locale supplies the dots and the names.
    TitleOptions o;
    o.weekDay = 0;
    o.month = 0;
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(formatDateTime(datePattern(o), kAfternoon, german), QStringLiteral("3.9.1996"));
    o.weekDay = 2;
    o.month = 2;
    EXPECT_EQ(formatDateTime(datePattern(o), kAfternoon, german), QStringLiteral("Dienstag, 3 September 1996"));
    // "AM/PM" stays those letters; "AMPM" is the locale's designator.
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    o.timeFormat = 0;
    EXPECT_EQ(formatDateTime(timePattern(o), kAfternoon, korean), QStringLiteral("2:05 PM"));
    o.timeFormat = 1;
    // The designator is asked of QLocale, so the test does not depend on the wording in the
    // installed Qt's locale data.
    EXPECT_EQ(formatDateTime(timePattern(o), kAfternoon, korean), QStringLiteral("2:05:09 ") + korean.pmText());
}

// A partOrder of 1 swaps only date and time; the name stays in front. With either of the two
// missing the order changes nothing.
TEST(Caption, JoinsThePartsInTheirOrder)
{
    struct Case {
        bool name, date, time;
        int order;
        const char *caption;
    };
    const Case cases[] = {
        {true, true, true, 0, "Pelkora - Tuesday, 3 September 1996 - 14:05:09"},
        {true, true, true, 1, "Pelkora - 14:05:09 - Tuesday, 3 September 1996"},
        {false, true, true, 0, "Tuesday, 3 September 1996 - 14:05:09"},
        {false, true, true, 1, "14:05:09 - Tuesday, 3 September 1996"},
        {true, true, false, 0, "Pelkora - Tuesday, 3 September 1996"},
        {true, true, false, 1, "Pelkora - Tuesday, 3 September 1996"},
        {true, false, true, 0, "Pelkora - 14:05:09"},
        {true, false, true, 1, "Pelkora - 14:05:09"},
        {false, false, true, 1, "14:05:09"},
        {true, false, false, 1, "Pelkora"},
        {false, false, false, 0, ""},
    };
    for (const Case &c : cases) {
        TitleOptions o;
        o.showName = c.name;
        o.showDate = c.date;
        o.showTime = c.time;
        o.partOrder = c.order;
        EXPECT_EQ(composeTitle(o, kAfternoon, kAfternoon, kEnglish), QString::fromLatin1(c.caption)) << c.caption;
        // The order can be chosen only while date and time both show, whether or not the name
        // does.
        EXPECT_EQ(titleEnabling(o).partOrder, c.date && c.time);
    }
}

// The date is taken from the first moment and the time from the second, so a caption composed
// across midnight can pair Monday with 00:00:00.
TEST(Caption, DateAndTimeAreReadSeparately)
{
    TitleOptions o;
    const QDateTime beforeMidnight(QDate(1996, 9, 2), QTime(23, 59, 59));
    const QDateTime afterMidnight(kTuesday, QTime(0, 0, 0));
    EXPECT_EQ(composeTitle(o, beforeMidnight, afterMidnight, kEnglish),
              QStringLiteral("Pelkora - Monday, 2 September 1996 - 00:00:00"));
}

// Outer quotes come off, even a lone one at either end, and a name with a space then gets a full
// pair. A quote inside stays: a"b c becomes "a"b c".
TEST(EditorName, TidiesQuotes)
{
    struct Case {
        const char *typed;
        const char *stored;
    };
    const Case cases[] = {
        {"\"notepad.exe\"", "notepad.exe"}, {"gedit", "gedit"},
        {"/opt/my editor/run", "\"/opt/my editor/run\""}, {"\"/opt/my editor/run", "\"/opt/my editor/run\""},
        {"/opt/my editor/run\"", "\"/opt/my editor/run\""}, {"", ""},
        {"\"\"", ""}, {"a\"b c", "\"a\"b c\""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tidyEditorName(QString::fromLatin1(c.typed)), QString::fromLatin1(c.stored)) << c.typed;
}

// The desktop's editor is stored as a joined command line: the tidy that OK
// runs leaves it whole.
TEST(EditorName, TheTidyKeepsAJoinedCommandLine)
{
    const ProgramArguments cases[] = {
        {"gedit"},
        {"/opt/my editor/run"},
        {"flatpak", "run", "--command=editor", "org.x.Y"},
        {"kate", "-b"},
    };
    for (const ProgramArguments &words : cases) {
        // The line is compared with itself after the tidy, so the test does not fix how
        // joinCommandLine quotes its words.
        const QString line = QString::fromUtf8(joinCommandLine(words).value());
        EXPECT_EQ(tidyEditorName(line), line);
    }
}

} // namespace
} // namespace pelkora
