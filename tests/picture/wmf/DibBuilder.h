#pragma once

#include <QByteArray>
#include <QRgb>

#include <vector>

namespace pelkora::testing {

// Rows of pixels, the top row first.
using PixelRows = std::vector<std::vector<QRgb>>;

// A device-independent bitmap (info header, colour table, pixels) with the
// given depth: 1, 4 and 8 bits index a palette of the pixels' colours,
// 24 and 32 bits store them directly.
QByteArray makeDib(const PixelRows &rows, int bitCount, bool topDown);
// The same with a BMP file header in front.
QByteArray makeBmpFile(const PixelRows &rows, int bitCount, bool topDown);

} // namespace pelkora::testing
