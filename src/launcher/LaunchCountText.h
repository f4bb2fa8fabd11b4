#pragma once

#include <QString>

namespace pelkora {

// The numeric test of the launch count box: optional blanks, an optional
// sign, digits with an optional decimal part and exponent, optional blanks.
// An empty box is no number.
bool isNumericText(const QString &text);

// The launch count a numeric text gives: rounded to the nearest whole number
// (a half to the even neighbour) and limited to the 16-bit range.
qint16 launchCountFromText(const QString &text);

} // namespace pelkora
