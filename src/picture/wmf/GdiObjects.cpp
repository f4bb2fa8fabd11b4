/*
 * Reads pens, brushes, fonts and regions out of metafile records into plain structures. Parameters
 * are mostly addressed by 16-bit word, so each reader depends on the exact field layout of its
 * record. Both kinds of bitmap brush end in patternBrush(), which also takes in the failures: a
 * bitmap that cannot be used arrives there as a null image and becomes a black brush without a
 * pattern.
 */
#include "picture/wmf/GdiObjects.h"

#include "picture/wmf/DibImage.h"
#include "picture/wmf/TextDecoding.h"

#include <algorithm>
#include <cstring>

namespace pelkora::wmf {
namespace {

constexpr quint16 kBrushSolid = 0;
constexpr quint16 kBrushNull = 1;
constexpr quint16 kBrushHatched = 2;
constexpr int kFaceNameBytes = 32;
// Pattern tiles are kept small so a table full of pattern brushes stays
// within a few megabytes.
constexpr int kMaxPatternSide = 64;

LogBrush patternBrush(QImage image)
{
    LogBrush brush;
    if (image.isNull()) {
        brush.color = Qt::black;
        return brush;
    }
    if (image.width() > kMaxPatternSide || image.height() > kMaxPatternSide)
        image = image.scaled(kMaxPatternSide, kMaxPatternSide, Qt::KeepAspectRatio);
    brush.kind = LogBrush::Kind::Pattern;
    brush.pattern = image.convertToFormat(QImage::Format_RGB32);
    return brush;
}

} // namespace

QColor readColorRef(const Record &record, qsizetype word)
{
    // Red is in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
    const quint32 value = record.u32(word);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

LogPen readPen(const Record &record)
{
    LogPen pen;
    pen.style = record.u16(0);
    // The width is stored as a point; word 2 holds its y part, which is skipped, so the colour
    // starts at word 3.
    pen.width = record.s16(1);
    pen.color = readColorRef(record, 3);
    return pen;
}

LogBrush readBrush(const Record &record)
{
    LogBrush brush;
    switch (record.u16(0)) {
    case kBrushSolid: brush.kind = LogBrush::Kind::Solid; break;
    case kBrushNull: brush.kind = LogBrush::Kind::Null; break;
    case kBrushHatched: brush.kind = LogBrush::Kind::Hatched; break;
    default: brush.kind = LogBrush::Kind::Solid; break;
    }
    brush.color = readColorRef(record, 1);
    brush.hatch = record.u16(3);
    return brush;
}

LogBrush readDibPatternBrush(const Record &record)
{
    return patternBrush(decodeDib(record.tail(2)));
}

// An old device-dependent bitmap: only the monochrome kind is common, where
// clear bits take the text colour and set bits the background colour; it is
// drawn black on white.
LogBrush readPatternBrush(const Record &record)
{
    const qint16 width = record.s16(1);
    const qint16 height = record.s16(2);
    const qint16 widthBytes = record.s16(3);
    const quint16 planesAndBits = record.u16(4);
    constexpr qsizetype kBitsWord = 7 + 9; // the bitmap header, then 18 unused bytes
    const QByteArrayView bits = record.tail(kBitsWord);
    // 0x0101 is one plane of one bit per pixel. The size tests also keep the copy below inside the
    // record: 20 pixels need 3 bytes a row, and all rows together must fit.
    if (planesAndBits != 0x0101 || width <= 0 || height <= 0 || width > kMaxPatternSide
        || height > kMaxPatternSide || widthBytes < (width + 7) / 8
        || qint64(widthBytes) * height > bits.size())
        return patternBrush({});
    QImage image(width, height, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // Rows are copied one by one because QImage pads each to four bytes: an 8-pixel row may take 2
    // bytes in the record but 4 in the image.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), bits.data() + qsizetype(y) * widthBytes, size_t((width + 7) / 8));
    return patternBrush(image);
}

LogFont readFont(const Record &record)
{
    LogFont font;
    font.height = record.s16(0);
    font.escapement = record.s16(2);
    font.weight = record.s16(4);
    // The flags are single bytes from byte 10 on; those missing from a short record read as 0.
    const QByteArrayView flags = record.params.sliced(std::min<qsizetype>(10, record.params.size()));
    const auto flag = [&](qsizetype i) { return i < flags.size() ? static_cast<quint8>(flags[i]) : quint8(0); };
    font.italic = flag(0) != 0;
    font.underline = flag(1) != 0;
    font.strikeOut = flag(2) != 0;
    font.charset = flag(3);
    // A name may fill all 32 bytes without a terminator, so it is limited by length first and then
    // cut at the first NUL.
    QByteArrayView face = record.tail(9).first(std::min<qsizetype>(kFaceNameBytes, record.tail(9).size()));
    if (const qsizetype end = face.indexOf('\0'); end >= 0)
        face = face.first(end);
    font.face = decodeText(face, 0);
    return font;
}

LogRegion readRegion(const Record &record)
{
    // The header before the bounding box: next-in-chain, type, object count,
    // size, scan count and largest scan.
    constexpr qsizetype kBoundsWord = 7;
    // Only the bounding box is read, not the scans that describe the region's exact shape.
    return {record.s16(kBoundsWord), record.s16(kBoundsWord + 1), record.s16(kBoundsWord + 2),
            record.s16(kBoundsWord + 3)};
}

} // namespace pelkora::wmf
