/*
 * Turns a bitmap stored without a file header into a QImage. decodeDib() has readDibInfo() check
 * the header and work out where the pixels begin, then puts a 14-byte file header with that offset
 * in front, as the BMP format requires. A bitmap refused by the check never reaches the reader.
 */
#include "picture/wmf/DibImage.h"

#include "picture/PictureDecoder.h"
#include "picture/wmf/MetafileRecords.h"

#include <QBuffer>
#include <QImageReader>

namespace pelkora::wmf {
namespace {

constexpr quint32 kCoreHeaderSize = 12;
constexpr quint32 kInfoHeaderSize = 40;
constexpr quint32 kBitFields = 3;
constexpr quint32 kAlphaBitFields = 6;
constexpr qsizetype kFileHeaderSize = 14;
constexpr qint64 kMaxDibPixels = 16LL * 1024 * 1024;

qsizetype paletteEntries(quint16 bitCount, quint32 colorsUsed)
{
    if (colorsUsed != 0)
        return colorsUsed;
    // Without a stated count, indexed depths use a full table: 4 bits give 16 entries, 8 bits give
    // 256, and 24 bits none.
    return bitCount <= 8 ? qsizetype(1) << bitCount : 0;
}

void appendU32(QByteArray &bytes, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((value >> shift) & 0xFF));
}

} // namespace

std::optional<DibInfo> readDibInfo(QByteArrayView dib)
{
    const quint32 headerSize = readU32(dib, 0);
    DibInfo info;
    qint64 tableBytes = 0;
    if (headerSize == kCoreHeaderSize) {
        info.width = readU16(dib, 4);
        info.height = readU16(dib, 6);
        tableBytes = 3 * paletteEntries(readU16(dib, 10), 0);
    } else if (headerSize >= kInfoHeaderSize && headerSize <= quint32(dib.size())) {
        info.width = readS32(dib, 4);
        info.height = readS32(dib, 8);
        const quint16 bitCount = readU16(dib, 14);
        const quint32 compression = readU32(dib, 16);
        const quint32 colorsUsed = readU32(dib, 32);
        // Each entry takes four bytes, so a count above a quarter of the data cannot fit and is
        // refused before it goes into a size.
        if (colorsUsed > quint32(dib.size()) / 4)
            return std::nullopt;
        tableBytes = 4 * qint64(paletteEntries(bitCount, colorsUsed));
        // After a plain 40-byte header the colour masks follow as three or four separate 4-byte
        // values; longer headers hold them inside.
        if (headerSize == kInfoHeaderSize && compression == kBitFields)
            tableBytes += 12;
        else if (headerSize == kInfoHeaderSize && compression == kAlphaBitFields)
            tableBytes += 16;
    } else {
        return std::nullopt;
    }
    // For a 40-byte header with 256 colours this is 40 + 1024 = 1064, which becomes 1078 in the
    // file header.
    const qint64 pixelOffset = qint64(headerSize) + tableBytes;
    if (info.width <= 0 || info.height == 0 || pixelOffset > dib.size()
        || info.width * std::abs(info.height) > kMaxDibPixels)
        return std::nullopt;
    info.pixelOffset = pixelOffset;
    return info;
}

QImage decodeDib(QByteArrayView dib)
{
    const std::optional<DibInfo> info = readDibInfo(dib);
    if (!info)
        return {};
    QByteArray file;
    file.reserve(kFileHeaderSize + dib.size());
    file.append("BM");
    appendU32(file, quint32(kFileHeaderSize + dib.size()));
    appendU32(file, 0);
    appendU32(file, quint32(kFileHeaderSize + info->pixelOffset));
    file.append(dib);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAllocationLimit(kPictureAllocationLimitMiB);
    return reader.read();
}

} // namespace pelkora::wmf
