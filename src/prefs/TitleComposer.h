#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace pelkora {

// The Title tab's choices, as the indexes of their option groups.
struct TitleOptions {
    bool showName = true;
    bool showDate = true;
    bool showTime = true;
    int day = 0;         // 0 "d", 1 "dd"
    int month = 2;       // 0 "m", 1 "mmm", 2 "mmmm"
    int year = 1;        // 0 "yy", 1 "yyyy"
    int weekDay = 2;     // 0 none, 1 "ddd", 2 "dddd"
    int dateOrder = 0;   // 0 day month year, 1 month day, year
    int timeFormat = 2;  // 0 "h:mm AM/PM", 1 "h:mm:ss AMPM", 2 "hh:mm:ss"
    int partOrder = 0;   // 0 name - date - time, 1 name - time - date
};

// Which groups of the Title tab can take effect with these choices.
struct TitleEnabling {
    bool dateGroup = false;   // day, month, year and date order
    bool timeFormat = false;
    bool partOrder = false;
};

// The date pattern the choices make, in the tokens of formatDateTime.
QString datePattern(const TitleOptions &options);
QString timePattern(const TitleOptions &options);

// Formats an instant by a pattern of tokens: d dd ddd dddd, m mmm mmmm,
// yy yyyy, h hh, mm (after an hour), ss, AM/PM, AMPM; "/" and ":" are the
// locale's separators; anything else stands for itself.
QString formatDateTime(const QString &pattern, const QDateTime &instant, const QLocale &locale);

// The caption: "Pelkora", the date and the time as chosen, joined by " - ".
// The date and the time are read separately, as two instants.
QString composeTitle(const TitleOptions &options, const QDateTime &dateInstant, const QDateTime &timeInstant,
                     const QLocale &locale);

TitleEnabling titleEnabling(const TitleOptions &options);

} // namespace pelkora
