/*
 * Turns the Title tab's choices into the main window's caption. composeTitle gets its patterns
 * from datePattern and timePattern, has formatDateTime fill them in with the locale's names and
 * separators, and joins the parts that are shown. The functions keep no state between calls, and
 * an option index that no branch tests for falls to the last choice of its group.
 */
#include "prefs/TitleComposer.h"

#include <QCoreApplication>

namespace pelkora {
namespace {

// The first character of a locale's format that is not part of a field.
QString separatorIn(const QString &format, const QString &fallback)
{
    // Quoted text in a locale's format is literal and is passed over. "dd.MM.yy" gives ".", while
    // "HH 'h' mm" has only letters, spaces and quoted text and gives the fallback.
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && !c.isLetter() && !c.isSpace())
            return QString(c);
    }
    return fallback;
}

// Pads but does not shorten: 7 gives "07" and 123 gives "123", so a year must be reduced before
// the call.
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Counts the same letter in either case. For a position inside the pattern the result is at least
// 1, which keeps the loop of formatDateTime moving forward.
int runLength(const QString &pattern, qsizetype at)
{
    qsizetype end = at;
    while (end < pattern.size() && pattern[end].toLower() == pattern[at].toLower())
        ++end;
    return int(end - at);
}

} // namespace

QString datePattern(const TitleOptions &options)
{
    const QString d = options.day == 0 ? QStringLiteral("d") : QStringLiteral("dd");
    const QString m = options.month == 0 ? QStringLiteral("m")
                      : options.month == 1 ? QStringLiteral("mmm")
                                           : QStringLiteral("mmmm");
    const QString y = options.year == 0 ? QStringLiteral("yy") : QStringLiteral("yyyy");
    QString pattern;
    // A month as a number is joined by "/", which formatDateTime replaces with the locale's
    // separator; a month as a name is joined by spaces. With month 2 and year 1, the date order
    // gives "d mmmm yyyy" or "mmmm d, yyyy".
    if (options.month == 0)
        pattern = options.dateOrder == 0 ? d + u'/' + m + u'/' + y : m + u'/' + d + u'/' + y;
    else
        pattern = options.dateOrder == 0 ? d + u' ' + m + u' ' + y : m + u' ' + d + QStringLiteral(", ") + y;
    if (options.weekDay == 1)
        pattern.prepend(QStringLiteral("ddd, "));
    else if (options.weekDay == 2)
        pattern.prepend(QStringLiteral("dddd, "));
    return pattern;
}

// At 21:01:22 the three patterns show 9:01 PM, 9:01:22 PM and 21:01:22 in an English locale.
QString timePattern(const TitleOptions &options)
{
    switch (options.timeFormat) {
    case 0: return QStringLiteral("h:mm AM/PM");
    case 1: return QStringLiteral("h:mm:ss AMPM");
    default: return QStringLiteral("hh:mm:ss");
    }
}

QString formatDateTime(const QString &pattern, const QDateTime &instant, const QLocale &locale)
{
    const QDate date = instant.date();
    const QTime time = instant.time();
    // Looked up before the loop, because the marker comes after the hour it affects.
    const bool twelveHour = pattern.contains(QLatin1String("AM/PM")) || pattern.contains(QLatin1String("AMPM"));
    const QString dateSeparator = separatorIn(locale.dateFormat(QLocale::ShortFormat), QStringLiteral("/"));
    const QString timeSeparator = separatorIn(locale.timeFormat(QLocale::ShortFormat), QStringLiteral(":"));

    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        // The markers are matched before single characters; otherwise the "/" in "AM/PM" would
        // become the date separator. This marker uses the program's own translated text, "AMPM"
        // the locale's.
        if (pattern.mid(i, 5) == QLatin1String("AM/PM")) {
            out += time.hour() < 12 ? QCoreApplication::translate("TitleComposer", "AM")
                                    : QCoreApplication::translate("TitleComposer", "PM");
            i += 5;
            continue;
        }
        if (pattern.mid(i, 4) == QLatin1String("AMPM")) {
            out += time.hour() < 12 ? locale.amText() : locale.pmText();
            i += 4;
            continue;
        }
        const QChar c = pattern[i];
        const int run = runLength(pattern, i);
        switch (c.unicode()) {
        case 'd':
            if (run == 1)
                out += QString::number(date.day());
            else if (run == 2)
                out += twoDigits(date.day());
            else
                out += locale.dayName(date.dayOfWeek(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        case 'm':
            // One or two m after an hour are minutes, always with two digits. The flag stays set
            // to the end of the pattern, so a numeric month has to come before the hour; mmm and
            // mmmm are month names anywhere.
            if (afterHour && run <= 2)
                out += twoDigits(time.minute());
            else if (run <= 2)
                out += run == 1 ? QString::number(date.month()) : twoDigits(date.month());
            else
                out += locale.monthName(date.month(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        case 'y':
            // 1996 gives "96" and 2005 gives "05".
            out += run <= 2 ? twoDigits(date.year() % 100) : QString::number(date.year());
            break;
        case 'h': {
            int hour = time.hour();
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            if (twelveHour)
                hour = hour % 12 == 0 ? 12 : hour % 12;
            out += run == 1 ? QString::number(hour) : twoDigits(hour);
            afterHour = true;
            break;
        }
        case 's':
            out += twoDigits(time.second());
            break;
        case '/':
            out += dateSeparator;
            break;
        case ':':
            out += timeSeparator;
            break;
        default:
            out += QString(run, c);
            break;
        }
        i += run;
    }
    return out;
}

QString composeTitle(const TitleOptions &options, const QDateTime &dateInstant, const QDateTime &timeInstant,
                     const QLocale &locale)
{
    QString title = options.showName ? QCoreApplication::translate("TitleComposer", "Pelkora") : QString();
    const QString dateText = options.showDate ? formatDateTime(datePattern(options), dateInstant, locale) : QString();
    const QString timeText = options.showTime ? formatDateTime(timePattern(options), timeInstant, locale) : QString();
    // The separator goes in only when something stands before it, so without the name the caption
    // starts with the date or time itself. With all three parts off it is empty.
    const auto append = [&title](bool shown, const QString &part) {
        if (!shown)
            return;
        title = title.isEmpty() ? part : title + QStringLiteral(" - ") + part;
    };
    if (options.partOrder == 0) {
        append(options.showDate, dateText);
        append(options.showTime, timeText);
    } else {
        append(options.showTime, timeText);
        append(options.showDate, dateText);
    }
    return title;
}

TitleEnabling titleEnabling(const TitleOptions &options)
{
    // The values follow the member order of TitleEnabling. The order of the parts has an effect
    // only when date and time are both shown.
    return {options.showDate, options.showTime, options.showDate && options.showTime};
}

} // namespace pelkora
