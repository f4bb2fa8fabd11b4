/*
 * Tests the text of a launch count and converts it to a 16-bit number.
 */
#include "launcher/LaunchCountText.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelkora {

bool isNumericText(const QString &text)
{
    // At least one digit is required: "5.", ".5" and "1e3" match, "." does not.
    static const QRegularExpression number(
        QStringLiteral("^ *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)? *$"));
    return number.match(text).hasMatch();
}

qint16 launchCountFromText(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Text too large for a double, such as "1e999", gives infinity with ok false; it goes on to be
    // limited to 32767 rather than becoming 0.
    if (!ok && !std::isinf(value))
        return 0;
    // rint rounds a half to the even neighbour in the default rounding mode.
    const double rounded = std::rint(value);
    constexpr double low = std::numeric_limits<qint16>::min();
    constexpr double high = std::numeric_limits<qint16>::max();
    // Limited before the cast, as converting an out-of-range double is undefined.
    return qint16(std::clamp(rounded, low, high));
}

} // namespace pelkora
