/*
 * Assembles uncompressed bitmaps in memory for picture tests. For depths up to 8 bits the colour
 * table is collected from the pixels first, the rows are then packed as indexes into it, and the
 * 40-byte header is written once the size of the pixel data is known. The file form puts 14 more
 * bytes in front of the same data. Callers pass at least one row, and rows of equal width.
 */
#include "picture/wmf/DibBuilder.h"

#include <algorithm>

namespace pelkora::testing {
namespace {

constexpr int kInfoHeaderSize = 40;

void appendLe(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

std::vector<QRgb> paletteOf(const PixelRows &rows, int bitCount)
{
    std::vector<QRgb> palette;
    for (const auto &row : rows) {
        for (const QRgb pixel : row) {
            if (std::find(palette.begin(), palette.end(), pixel) == palette.end())
                palette.push_back(pixel);
        }
    }
    // The header gives zero as the number of colours used, which means a full table, so black
    // fills it up to 2, 16 or 256 entries. The picture may hold no more distinct colours than
    // that.
    palette.resize(std::size_t(1) << bitCount, qRgb(0, 0, 0));
    return palette;
}

QByteArray packRow(const std::vector<QRgb> &row, int bitCount, const std::vector<QRgb> &palette)
{
    // Rows are padded to whole 32-bit units: two pixels of 24 bits are 48 bits, and (48 + 31) / 32
    // * 4 gives 8 bytes.
    const int stride = (int(row.size()) * bitCount + 31) / 32 * 4;
    QByteArray bytes(stride, '\0');
    for (std::size_t x = 0; x < row.size(); ++x) {
        const QRgb pixel = row[x];
        if (bitCount <= 8) {
            const auto index = quint8(std::find(palette.begin(), palette.end(), pixel) - palette.begin());
            const std::size_t bit = x * std::size_t(bitCount);
            // The leftmost pixel takes the highest bits of a byte: at 4 bits, x = 0 gives a shift
            // of 4 and x = 1 a shift of 0.
            const int shift = 8 - bitCount - int(bit % 8);
            bytes[qsizetype(bit / 8)] = char(quint8(bytes[qsizetype(bit / 8)]) | (index << shift));
        } else {
            const qsizetype at = qsizetype(x) * (bitCount / 8);
            bytes[at] = char(qBlue(pixel));
            bytes[at + 1] = char(qGreen(pixel));
            bytes[at + 2] = char(qRed(pixel));
        }
    }
    return bytes;
}

} // namespace

QByteArray makeDib(const PixelRows &rows, int bitCount, bool topDown)
{
    const auto width = quint32(rows.front().size());
    const auto height = qint32(rows.size());
    const std::vector<QRgb> palette = bitCount <= 8 ? paletteOf(rows, bitCount) : std::vector<QRgb>{};
    QByteArray pixels;
    for (qint32 i = 0; i < height; ++i)
        pixels += packRow(rows[std::size_t(topDown ? i : height - 1 - i)], bitCount, palette);

    QByteArray dib;
    appendLe(dib, kInfoHeaderSize, 4);
    appendLe(dib, width, 4);
    // A negative height is how the format marks rows stored from the top down.
    appendLe(dib, quint32(topDown ? -height : height), 4);
    appendLe(dib, 1, 2);
    appendLe(dib, quint32(bitCount), 2);
    appendLe(dib, 0, 4); // uncompressed
    appendLe(dib, quint32(pixels.size()), 4);
    appendLe(dib, 2835, 4);
    appendLe(dib, 2835, 4);
    appendLe(dib, 0, 4);
    appendLe(dib, 0, 4);
    // The mask clears alpha, and low byte first turns the value into blue, green, red, zero.
    for (const QRgb color : palette)
        appendLe(dib, color & 0xFFFFFF, 4);
    return dib + pixels;
}

QByteArray makeBmpFile(const PixelRows &rows, int bitCount, bool topDown)
{
    const QByteArray dib = makeDib(rows, bitCount, topDown);
    // Four bytes an entry: 8 bits give 1024, so the pixels start at 14 + 40 + 1024 = 1078.
    const quint32 paletteBytes = bitCount <= 8 ? 4u << bitCount : 0;
    QByteArray file("BM");
    appendLe(file, quint32(14 + dib.size()), 4);
    appendLe(file, 0, 4);
    appendLe(file, 14 + kInfoHeaderSize + paletteBytes, 4);
    return file + dib;
}

} // namespace pelkora::testing
