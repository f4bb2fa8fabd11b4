/*
 * Turns the logical pens, brushes and fonts of a metafile, and its raster operation codes, into
 * what QPainter understands. The functions keep no state: each result depends on the arguments
 * alone, so the scale and pixel size must be worked out by the caller at drawing time. Unknown
 * styles and codes fall back to an ordinary solid line, fill or copy instead of failing. The
 * raster operation functions return a composition mode plus what to draw with, and the caller has
 * to honour both parts.
 */
#include "picture/wmf/GdiToQt.h"

#include <algorithm>
#include <cmath>

namespace pelkora::wmf {
namespace {

// One style word packs three choices: the dash kind in bits 0-3, the cap in bits 8-11 and the join
// in bits 12-15. For example 0x2201 gives a dashed line with flat caps and mitred joins.
constexpr quint16 kPenStyleMask = 0x000F;
constexpr quint16 kPenCapMask = 0x0F00;
constexpr quint16 kPenJoinMask = 0xF000;
constexpr double kMaxPenWidth = 1e5;

Qt::PenStyle penStyle(quint16 style)
{
    switch (style & kPenStyleMask) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

Qt::PenCapStyle penCap(quint16 style)
{
    switch (style & kPenCapMask) {
    case 0x0100: return Qt::SquareCap;
    case 0x0200: return Qt::FlatCap;
    default: return Qt::RoundCap;
    }
}

Qt::PenJoinStyle penJoin(quint16 style)
{
    switch (style & kPenJoinMask) {
    case 0x1000: return Qt::BevelJoin;
    case 0x2000: return Qt::MiterJoin;
    default: return Qt::RoundJoin;
    }
}

Qt::BrushStyle hatchStyle(quint16 hatch)
{
    switch (hatch) {
    case 0: return Qt::HorPattern;
    case 1: return Qt::VerPattern;
    case 2: return Qt::FDiagPattern;
    case 3: return Qt::BDiagPattern;
    case 4: return Qt::CrossPattern;
    default: return Qt::DiagCrossPattern;
    }
}

} // namespace

// Codes 1 and 16 ignore the pen and brush colours, so they return a fixed colour for the caller to
// substitute. Code 11 leaves the destination alone. Code 13 and unknown codes take the default,
// plain painting.
Rop2Effect rop2Effect(quint16 rop2)
{
    using M = QPainter::CompositionMode;
    switch (rop2) {
    case 1: return {true, M::CompositionMode_SourceOver, QColor(Qt::black)};
    case 2: return {true, M::RasterOp_NotSourceAndNotDestination, {}};
    case 3: return {true, M::RasterOp_NotSourceAndDestination, {}};
    case 4: return {true, M::RasterOp_NotSource, {}};
    case 5: return {true, M::RasterOp_SourceAndNotDestination, {}};
    case 6: return {true, M::RasterOp_NotDestination, {}};
    case 7: return {true, M::RasterOp_SourceXorDestination, {}};
    case 8: return {true, M::RasterOp_NotSourceOrNotDestination, {}};
    case 9: return {true, M::RasterOp_SourceAndDestination, {}};
    case 10: return {true, M::RasterOp_NotSourceXorDestination, {}};
    case 11: return {false, M::CompositionMode_SourceOver, {}};
    case 12: return {true, M::RasterOp_NotSourceOrDestination, {}};
    case 14: return {true, M::RasterOp_SourceOrNotDestination, {}};
    case 15: return {true, M::RasterOp_SourceOrDestination, {}};
    case 16: return {true, M::CompositionMode_SourceOver, QColor(Qt::white)};
    default: return {};
    }
}

Rop3Effect rop3Effect(quint32 rop3)
{
    using M = QPainter::CompositionMode;
    using S = Rop3Effect::Source;
    // The operation is identified by bits 16-23; the low word is ignored. 0x00660046 gives 0x66,
    // an XOR with the bitmap, while 0x00CC0020 gives 0xCC and reaches the default, a plain copy.
    switch ((rop3 >> 16) & 0xFF) {
    case 0x00: return {S::Black, M::CompositionMode_SourceOver};
    case 0xFF: return {S::White, M::CompositionMode_SourceOver};
    case 0xAA: return {S::None, M::CompositionMode_SourceOver};
    // Inverting the destination needs no operand of its own: XOR with white flips the colour bits.
    case 0x55: return {S::White, M::RasterOp_SourceXorDestination};
    case 0xF0: return {S::Brush, M::CompositionMode_SourceOver};
    case 0x5A: return {S::Brush, M::RasterOp_SourceXorDestination};
    case 0x88: return {S::Bitmap, M::RasterOp_SourceAndDestination};
    case 0xEE: return {S::Bitmap, M::RasterOp_SourceOrDestination};
    case 0x66: return {S::Bitmap, M::RasterOp_SourceXorDestination};
    case 0x33: return {S::Bitmap, M::RasterOp_NotSource};
    case 0x44: return {S::Bitmap, M::RasterOp_SourceAndNotDestination};
    case 0x11: return {S::Bitmap, M::RasterOp_NotSourceAndNotDestination};
    case 0xBB: return {S::Bitmap, M::RasterOp_NotSourceOrDestination};
    default: return {S::Bitmap, M::CompositionMode_SourceOver};
    }
}

QPen qtPen(const LogPen &pen, double widthScale)
{
    const Qt::PenStyle style = penStyle(pen.style);
    if (style == Qt::NoPen)
        return Qt::NoPen;
    // Only thin pens can be dashed; a wider one is drawn solid.
    const bool thin = pen.width <= 1;
    // Width 0 stays 0, which Qt draws one pixel wide at any scale. Other widths are scaled and
    // kept at one pixel or more: 20 units at 0.25 give 5, 3 units at 0.1 give 1.
    const double width = pen.width == 0 ? 0 : std::clamp(std::abs(pen.width * widthScale), 1.0, kMaxPenWidth);
    return QPen(QBrush(pen.color), width, thin ? style : Qt::SolidLine, penCap(pen.style), penJoin(pen.style));
}

QBrush qtBrush(const LogBrush &brush)
{
    switch (brush.kind) {
    case LogBrush::Kind::Null: return Qt::NoBrush;
    case LogBrush::Kind::Hatched: return QBrush(brush.color, hatchStyle(brush.hatch));
    case LogBrush::Kind::Pattern: return QBrush(brush.pattern);
    case LogBrush::Kind::Solid: break;
    }
    return QBrush(brush.color);
}

QFont qtFont(const LogFont &font, int pixelSize)
{
    QFont qfont;
    if (!font.face.isEmpty())
        qfont.setFamilies({font.face});
    qfont.setPixelSize(pixelSize);
    // A weight of zero or less means unspecified and becomes normal; others are clamped to the
    // 1-1000 range QFont accepts, so 700 stays 700.
    qfont.setWeight(font.weight > 0 ? QFont::Weight(std::clamp<int>(font.weight, 1, 1000)) : QFont::Normal);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikeOut);
    return qfont;
}

} // namespace pelkora::wmf
