/*
 * Plays the two text records: playText checks lengths and picks out the string, options, rectangle
 * and advances, and drawText paints them. Offsets are worked out along the way, because the
 * optional rectangle and the string length shift what follows. drawText fills the opaque
 * rectangle, decodes and measures the string, aligns it around the reference point and paints it
 * rotated there. Font, colours and alignment come from dc_, whose current position it may advance
 * for the next record.
 */
#include "picture/wmf/RecordPainter.h"
#include "picture/wmf/TextDecoding.h"

#include <QFontMetricsF>

#include <cmath>
#include <numeric>

namespace pelkora::wmf {
namespace {

constexpr quint16 kOpaque = 0x0002;
constexpr quint16 kClipped = 0x0004;
constexpr quint16 kGlyphIndex = 0x0010;
constexpr quint16 kPairedAdvances = 0x2000;

constexpr quint16 kUpdateCurrentPosition = 0x0001;
// Alignment values share bits, centre containing right and baseline containing bottom, so the
// masked field is compared as a whole.
constexpr quint16 kHorizontalMask = 0x0006;
constexpr quint16 kRight = 0x0002;
constexpr quint16 kCenter = 0x0006;
constexpr quint16 kVerticalMask = 0x0018;
constexpr quint16 kBottom = 0x0008;
constexpr quint16 kBaseline = 0x0018;

constexpr double kDefaultFontHeight = 16; // device units, for a height of 0
constexpr double kMaxFontPixels = 16384;

// A negative height is the character height, a positive one the cell height,
// which includes the internal leading.
int fontPixelSize(const LogFont &font, double scaleY, double pixelsPerDeviceUnit)
{
    double pixels = font.height == 0 ? kDefaultFontHeight * pixelsPerDeviceUnit : std::abs(font.height * scaleY);
    pixels = std::clamp(pixels, 1.0, kMaxFontPixels);
    if (font.height > 0) {
        const QFontMetricsF cell(qtFont(font, int(std::lround(pixels))));
        // Shrinks the size by the share the cell takes beyond it: 20 pixels with a cell of 25
        // become 16, whose cell is about 20.
        if (cell.height() > 0)
            pixels = std::clamp(pixels * pixels / cell.height(), 1.0, kMaxFontPixels);
    }
    return int(std::lround(pixels));
}

} // namespace

bool RecordPainter::playText(const Record &record)
{
    switch (record.function) {
    case kTextOut: {
        const qint16 length = record.s16(0); // 0 when the record is empty
        // Text is padded to whole words: 5 bytes fill words 1 to 3, leaving y in word 4 and x in
        // word 5.
        const qsizetype textWords = (qsizetype(length) + 1) / 2;
        if (length < 0 || !record.hasWords(1 + textWords + 2))
            return true;
        const QPointF at(record.s16(1 + textWords + 1), record.s16(1 + textWords));
        drawText(at, record.params.sliced(2, length), 0, std::nullopt, {});
        return true;
    }
    case kExtTextOut: {
        if (!record.hasWords(4))
            return true;
        const qint16 length = record.s16(2);
        const quint16 options = record.u16(3);
        if (length < 0)
            return true;
        qsizetype word = 4;
        std::optional<QRectF> rect;
        // Either option means a rectangle stands before the string, moving it from word 4 to word
        // 8.
        if (options & (kOpaque | kClipped)) {
            if (!record.hasWords(8))
                return true;
            rect = deviceRectF(record.s16(4), record.s16(5), record.s16(6), record.s16(7));
            word = 8;
        }
        const qsizetype textWords = (qsizetype(length) + 1) / 2;
        if (!record.hasWords(word + textWords))
            return true;
        const QByteArrayView bytes = record.params.sliced(word * 2, length);
        word += textWords;
        // The advance array is optional; with paired advances every other
        // entry is a vertical one.
        const qsizetype stride = options & kPairedAdvances ? 2 : 1;
        std::vector<double> advances;
        // If the words run out, advances stays empty and drawText falls back on the font's own
        // widths.
        if (record.hasWords(word + length * stride)) {
            const double scale = std::abs(dc_.scale().x());
            for (qsizetype i = 0; i < length; ++i)
                advances.push_back(record.s16(word + i * stride) * scale);
        }
        drawText(QPointF(record.s16(1), record.s16(0)), bytes, options, rect, advances);
        return true;
    }
    default:
        return false;
    }
}

void RecordPainter::drawText(QPointF logical, QByteArrayView bytes, quint16 options,
                             const std::optional<QRectF> &rect, const std::vector<double> &advances)
{
    // Set before painter_.save(), so that the restore below does not undo it.
    applyClip();
    if (rect && (options & kOpaque)) {
        prepareBlit(QPainter::CompositionMode_SourceOver);
        if (charge(*rect))
            painter_.fillRect(*rect, dc_.backgroundColor);
    }
    // Glyph indices would need the font's own tables.
    if (bytes.isEmpty() || (options & kGlyphIndex))
        return;

    const QString text = decodeText(bytes, dc_.font.charset);
    // Advances are counted per byte, so a multi-byte text, such as 4 bytes giving 2 characters,
    // does not match and is measured by the font.
    const bool perCharacter = advances.size() == std::size_t(text.size());
    const QPointF scale = dc_.scale();
    const QFont font = qtFont(dc_.font, fontPixelSize(dc_.font, scale.y(), dc_.pixelsPerDeviceUnit));
    const QFontMetricsF metrics(font);
    const double width = perCharacter ? std::accumulate(advances.begin(), advances.end(), 0.0)
                                      : metrics.horizontalAdvance(text);
    const bool updatePosition = dc_.textAlign & kUpdateCurrentPosition;
    const QPointF reference = updatePosition ? dc_.currentPosition : logical;
    const QPointF origin = dc_.map(reference.x(), reference.y());

    double x = 0;
    switch (dc_.textAlign & kHorizontalMask) {
    case kRight: x = -width; break;
    case kCenter: x = -width / 2; break;
    default: break;
    }
    // Text is drawn from its baseline: by default the reference point is the top, one ascent above
    // it.
    double y = metrics.ascent();
    switch (dc_.textAlign & kVerticalMask) {
    case kBottom: y = -metrics.descent(); break;
    case kBaseline: y = 0; break;
    default: break;
    }
    // Done before the visibility test, so text outside the picture still moves the position.
    // Pixels are turned back into logical units: 120 at scale 2 add 60.
    if (updatePosition && scale.x() != 0)
        dc_.currentPosition.rx() += width / scale.x();

    // Rotation may turn the text any way around its reference point.
    const double reach = std::abs(width) + metrics.height();
    const QRectF extent(origin.x() - reach, origin.y() - reach, 2 * reach, 2 * reach);
    if (!extent.intersects(QRectF(image_.rect())) || !charge(extent, text.size()))
        return;

    painter_.save();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setRenderHint(QPainter::Antialiasing);
    // Set before the painter is moved and turned, as rect is in plain picture pixels.
    if (rect && (options & kClipped))
        painter_.setClipRect(*rect, painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter_.translate(origin);
    // Escapement is in tenths of a degree counter-clockwise while Qt turns clockwise, so 900
    // becomes -90.
    painter_.rotate(-dc_.font.escapement / 10.0);
    if (dc_.opaqueBackground)
        painter_.fillRect(QRectF(x, y - metrics.ascent(), width, metrics.height()), dc_.backgroundColor);
    painter_.setFont(font);
    painter_.setPen(dc_.textColor);
    if (perCharacter) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            painter_.drawText(QPointF(x, y), QString(text[i]));
            x += advances[std::size_t(i)];
        }
    } else {
        painter_.drawText(QPointF(x, y), text);
    }
    painter_.restore();
}

} // namespace pelkora::wmf
