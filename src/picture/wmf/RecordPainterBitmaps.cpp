/*
 * Plays the bitmap transfer records and tells the caller whether a record was one of them,
 * returning true even when a short record draws nothing. playBitmap picks the operands out of
 * fixed word offsets and maps the destination corners to picture pixels. Records carrying a bitmap
 * go on to drawDib, which charges the budget, decodes, crops and paints; records without one, and
 * raster operations that do not use it, end in fillBlock.
 */
#include "picture/wmf/DibImage.h"
#include "picture/wmf/RecordPainter.h"

namespace pelkora::wmf {
namespace {

constexpr quint16 kPaletteColors = 1;

// A block transfer record without a bitmap has exactly as many parameter
// words as the high byte of its function number says.
bool withoutBitmap(const Record &record)
{
    // For function number 0x0940 that is 9 words, so the match also covers the highest offset
    // read, word 8.
    return record.words() == (record.function >> 8);
}

} // namespace

bool RecordPainter::playBitmap(const Record &record)
{
    switch (record.function) {
    case kBitBlt:
    case kDibBitBlt: {
        // This form has one more word before the height, so the destination sits one offset higher
        // than in the bitmap form below: x in word 8 instead of 7.
        if (withoutBitmap(record)) {
            const double x = record.s16(8);
            const double y = record.s16(7);
            fillBlock(deviceRectF(x, y, x + record.s16(6), y + record.s16(5)), record.u32(0));
        } else if (record.function == kDibBitBlt && record.hasWords(8)) {
            const double x = record.s16(7);
            const double y = record.s16(6);
            const qint16 width = record.s16(5);
            const qint16 height = record.s16(4);
            // The corners are mapped separately, so a flipped axis gives a negative size, which
            // drawDib takes as mirroring.
            drawDib(record.tail(8), record.u32(0), QRectF(dc_.map(x, y), dc_.map(x + width, y + height)),
                    QRect(record.s16(3), record.s16(2), width, height));
        }
        return true;
    }
    case kStretchBlt:
    case kDibStretchBlt: {
        if (withoutBitmap(record)) {
            const double x = record.s16(10);
            const double y = record.s16(9);
            fillBlock(deviceRectF(x, y, x + record.s16(8), y + record.s16(7)), record.u32(0));
        } else if (record.function == kDibStretchBlt && record.hasWords(10)) {
            const double x = record.s16(9);
            const double y = record.s16(8);
            drawDib(record.tail(10), record.u32(0),
                    QRectF(dc_.map(x, y), dc_.map(x + record.s16(7), y + record.s16(6))),
                    QRect(record.s16(5), record.s16(4), record.s16(3), record.s16(2)));
        }
        return true;
    }
    case kStretchDib: {
        if (!record.hasWords(11) || record.u16(2) == kPaletteColors)
            return true;
        const double x = record.s16(10);
        const double y = record.s16(9);
        drawDib(record.tail(11), record.u32(0), QRectF(dc_.map(x, y), dc_.map(x + record.s16(8), y + record.s16(7))),
                QRect(record.s16(6), record.s16(5), record.s16(4), record.s16(3)));
        return true;
    }
    case kSetDibToDev: {
        if (!record.hasWords(9) || record.u16(0) == kPaletteColors)
            return true;
        // Copied pixel for device pixel, without stretching.
        const qint16 width = record.s16(6);
        const qint16 height = record.s16(5);
        const QPointF at = dc_.map(record.s16(8), record.s16(7));
        constexpr quint32 kSourceCopy = 0x00CC0020;
        // Only the corner follows the mapping; a 100 x 50 bitmap at 2 pixels per device unit
        // covers 200 x 100.
        drawDib(record.tail(9), kSourceCopy,
                QRectF(at, QSizeF(width, height) * dc_.pixelsPerDeviceUnit),
                QRect(record.s16(4), record.s16(3), width, height));
        return true;
    }
    default:
        return false;
    }
}

// target is in picture pixels and mirrors the bitmap where it runs
// backwards; source is in bitmap pixels, counted from the bottom row of a
// bottom-up bitmap.
void RecordPainter::drawDib(QByteArrayView dib, quint32 rop3, QRectF target, QRect source)
{
    const Rop3Effect effect = rop3Effect(rop3);
    if (effect.source != Rop3Effect::Source::Bitmap) {
        fillBlock(target.normalized(), rop3);
        return;
    }
    const std::optional<DibInfo> info = readDibInfo(dib);
    // The header is enough to charge for all the bitmap's pixels before decoding it.
    if (!info || !charge(target, info->width * std::abs(info->height)))
        return;
    const QImage image = decodeDib(dib);
    if (image.isNull())
        return;

    // Two backward runs cancel out, so the image is flipped only when exactly one of them is
    // negative.
    const bool mirrorX = (target.width() < 0) != (source.width() < 0);
    const bool mirrorY = (target.height() < 0) != (source.height() < 0);
    QRect area = source.normalized();
    // Rows are recounted from the top: in an image 100 rows high, 30 rows from row 10 start at 100
    // - 10 - 30 = 60.
    if (info->height > 0)
        area.moveTop(image.height() - area.top() - area.height());
    area &= image.rect();
    if (area.isEmpty())
        return;
    prepareBlit(effect.mode);
    // Enlarged bitmaps keep their hard pixel edges, as on Windows; reduced
    // ones are smoothed.
    const QRectF to = target.normalized();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, to.width() < area.width() || to.height() < area.height());
    painter_.drawImage(to, image.copy(area).mirrored(mirrorX, mirrorY));
}

} // namespace pelkora::wmf
