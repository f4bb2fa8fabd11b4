/*
 * Turns line, shape, pixel and fill records into paths or rectangles in picture pixels and paints
 * them. Shapes with an outline go through preparePen or prepareShape first and then drawGeometry,
 * which reads pen and brush back from the painter, so that order matters. Plain fills call
 * prepareBlit, then charge the budget, and paint only if it allows. The current position in dc_
 * carries over from one move or line record to the next, in logical units, and is shared with text
 * drawing. Short records draw nothing but still count as handled.
 */
#include "picture/wmf/GeometryClip.h"
#include "picture/wmf/RecordPainter.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace pelkora::wmf {
namespace {

// Limits the points of one record, summed over its polygons, to 1048576.
constexpr qint64 kMaxPolyPoints = qint64(1) << 20;

// The angle Qt's arc functions use for the point where a ray from the
// ellipse's centre towards p crosses it.
double arcAngle(const QRectF &ellipse, QPointF p)
{
    const QPointF centre = ellipse.center();
    // Dividing by the size turns the ellipse into a circle, and y is flipped because it grows
    // downwards. In a 200 x 100 ellipse a point 100 right of the centre and 50 above it gives 0.5
    // and 0.5, so 45 degrees. Both sizes must be above zero, which drawArcShape checks.
    const double x = (p.x() - centre.x()) / ellipse.width();
    const double y = (centre.y() - p.y()) / ellipse.height();
    return std::atan2(y, x) * 180 / std::numbers::pi;
}

} // namespace

std::optional<QPolygonF> RecordPainter::readPoints(const Record &record, qsizetype firstWord, qint64 count) const
{
    // A point takes two words, x first. The count is tested before it is multiplied or reserved,
    // as a signed one from a record can be negative.
    if (count < 0 || count > kMaxPolyPoints || record.words() < firstWord + 2 * count)
        return std::nullopt;
    QPolygonF points;
    points.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        points.append(dc_.map(record.s16(firstWord + 2 * i), record.s16(firstWord + 2 * i + 1)));
    return points;
}

bool RecordPainter::playShape(const Record &record)
{
    const Qt::FillRule fillRule = dc_.windingFill ? Qt::WindingFill : Qt::OddEvenFill;
    switch (record.function) {
    case kMoveTo:
        // y is stored before x here, the reverse of the point lists in readPoints.
        if (record.hasWords(2))
            dc_.currentPosition = QPointF(record.s16(1), record.s16(0));
        return true;
    case kLineTo: {
        if (!record.hasWords(2))
            return true;
        const QPointF to(record.s16(1), record.s16(0));
        QPainterPath line(dc_.map(dc_.currentPosition.x(), dc_.currentPosition.y()));
        line.lineTo(dc_.map(to.x(), to.y()));
        // Moved before the pen is checked, so a line that draws nothing still sets the start of
        // the next one.
        dc_.currentPosition = to;
        if (preparePen())
            drawGeometry(line, false);
        return true;
    }
    case kPolyline:
    case kPolygon: {
        const std::optional<QPolygonF> points = readPoints(record, 1, record.s16(0));
        if (!points || points->isEmpty())
            return true;
        const bool closed = record.function == kPolygon;
        QPainterPath path;
        path.setFillRule(fillRule);
        path.addPolygon(*points);
        if (closed)
            path.closeSubpath();
        if (closed ? prepareShape() : preparePen())
            drawGeometry(path, closed);
        return true;
    }
    case kPolyPolygon:
        drawPolyPolygon(record);
        return true;
    case kRectangle:
    case kEllipse: {
        if (!record.hasWords(4))
            return true;
        const QRectF rect = deviceRectF(record.s16(3), record.s16(2), record.s16(1), record.s16(0));
        QPainterPath path;
        if (record.function == kRectangle)
            path.addRect(rect);
        else
            path.addEllipse(rect);
        if (prepareShape())
            drawGeometry(path, true);
        return true;
    }
    case kRoundRect: {
        if (!record.hasWords(6))
            return true;
        const QRectF rect = deviceRectF(record.s16(5), record.s16(4), record.s16(3), record.s16(2));
        const QPointF scale = dc_.scale();
        // The record gives the full width and height of the corner ellipse, hence the halving. A
        // corner width of 40 at scale 2 makes a radius of 40, cut to 30 in a rectangle 60 pixels
        // wide.
        const double rx = std::min(std::abs(record.s16(1) * scale.x()) / 2, rect.width() / 2);
        const double ry = std::min(std::abs(record.s16(0) * scale.y()) / 2, rect.height() / 2);
        QPainterPath path;
        path.addRoundedRect(rect, rx, ry);
        if (prepareShape())
            drawGeometry(path, true);
        return true;
    }
    case kArc:
    case kChord:
    case kPie:
        drawArcShape(record);
        return true;
    case kSetPixel: {
        if (!record.hasWords(4))
            return true;
        // One device unit, but at least one picture pixel: 3 pixels per unit fill 3 x 3, 0.5 still
        // fill 1 x 1.
        const QRectF pixel(dc_.map(record.s16(3), record.s16(2)),
                           QSizeF(1, 1) * std::max(1.0, dc_.pixelsPerDeviceUnit));
        prepareBlit(QPainter::CompositionMode_SourceOver);
        if (charge(pixel))
            painter_.fillRect(pixel, readColorRef(record, 0));
        return true;
    }
    case kPatBlt: {
        if (!record.hasWords(6))
            return true;
        const double x = record.s16(5);
        const double y = record.s16(4);
        fillBlock(deviceRectF(x, y, x + record.s16(3), y + record.s16(2)), record.u32(0));
        return true;
    }
    case kFillRegion: {
        if (!record.hasWords(2))
            return true;
        const GdiObject *object = objects_.find(record.u16(1));
        if (const auto *brush = object != nullptr ? std::get_if<LogBrush>(object) : nullptr)
            fillRegion(record.u16(0), qtBrush(*brush));
        return true;
    }
    case kPaintRegion:
        if (record.hasWords(1))
            fillRegion(record.u16(0), qtBrush(dc_.brush));
        return true;
    default:
        return false;
    }
}

// Polygons filled together as one shape, so the fill mode decides what
// their overlaps are.
void RecordPainter::drawPolyPolygon(const Record &record)
{
    if (!record.hasWords(1))
        return;
    const qsizetype polygons = record.u16(0);
    if (!record.hasWords(1 + polygons))
        return;
    QPainterPath path;
    path.setFillRule(dc_.windingFill ? Qt::WindingFill : Qt::OddEvenFill);
    // All point counts come first, then all points. With polygons of 3 and 4 points the counts are
    // in words 1 and 2, and the points start at words 3 and 9.
    qint64 word = 1 + polygons;
    qint64 total = 0;
    for (qsizetype i = 0; i < polygons; ++i) {
        const qint64 count = record.u16(1 + i);
        total += count;
        // One bad polygon drops the whole record, since nothing is drawn until the loop ends.
        const std::optional<QPolygonF> points = total <= kMaxPolyPoints ? readPoints(record, word, count) : std::nullopt;
        if (!points)
            return;
        word += 2 * count;
        path.addPolygon(*points);
        path.closeSubpath();
    }
    if (prepareShape())
        drawGeometry(path, true);
}

// Arcs run counter-clockwise on the picture from the ray through the start
// point to the ray through the end point.
void RecordPainter::drawArcShape(const Record &record)
{
    if (!record.hasWords(8))
        return;
    const QRectF ellipse = deviceRectF(record.s16(7), record.s16(6), record.s16(5), record.s16(4));
    if (ellipse.width() <= 0 || ellipse.height() <= 0)
        return;
    const double start = arcAngle(ellipse, dc_.map(record.s16(3), record.s16(2)));
    const double end = arcAngle(ellipse, dc_.map(record.s16(1), record.s16(0)));
    // The angles lie between -180 and 180, so their difference can be negative: from 90 to 0 gives
    // -90, made 270. Equal angles give a full turn.
    double sweep = std::fmod(end - start, 360.0);
    if (sweep <= 0)
        sweep += 360;

    QPainterPath path;
    // Starting at the centre makes arcTo draw the first radius and closing draw the second; a
    // chord starts on the ellipse and closes with a straight line.
    if (record.function == kPie)
        path.moveTo(ellipse.center());
    else
        path.arcMoveTo(ellipse, start);
    path.arcTo(ellipse, start, sweep);
    const bool closed = record.function != kArc;
    if (closed)
        path.closeSubpath();
    if (closed ? prepareShape() : preparePen())
        drawGeometry(path, closed);
}

// Draws a prepared shape. Geometry reaching far outside the picture is cut
// to a margin around it, filled and outlined separately; the cut edges lie
// outside the picture by more than the pen's width.
void RecordPainter::drawGeometry(const QPainterPath &path, bool closed)
{
    const QPen pen = painter_.pen();
    const QBrush brush = painter_.brush();
    // A pen 10 pixels wide gives a margin of 12; a pen of width 0 still gets 3.
    const double margin = std::max(1.0, pen.widthF()) + 2;
    const QRectF limit = QRectF(image_.rect()).adjusted(-margin, -margin, margin, margin);
    // A line's bounds may have no width or height; QRectF would call them
    // empty.
    const QRectF bounds = path.controlPointRect();
    // charge comes last so that shapes wholly outside cost no budget.
    if (bounds.left() > limit.right() || bounds.right() < limit.left() || bounds.top() > limit.bottom()
        || bounds.bottom() < limit.top() || !charge(bounds, path.elementCount()))
        return;
    if (bounds.left() >= limit.left() && bounds.right() <= limit.right() && bounds.top() >= limit.top()
        && bounds.bottom() <= limit.bottom()) {
        painter_.drawPath(path);
        return;
    }
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    if (closed && brush.style() != Qt::NoBrush) {
        QPainterPath clipped;
        clipped.setFillRule(path.fillRule());
        for (const QPolygonF &polygon : polygons)
            clipped.addPolygon(clipPolygon(polygon, limit));
        // The outline is drawn on its own below, so the fill must not stroke the cut edges.
        painter_.setPen(Qt::NoPen);
        painter_.drawPath(clipped);
        painter_.setPen(pen);
    }
    if (pen.style() == Qt::NoPen)
        return;
    painter_.setBrush(Qt::NoBrush);
    for (const QPolygonF &polygon : polygons) {
        for (const QPolygonF &run : clipPolyline(polygon, limit))
            painter_.drawPolyline(run);
    }
    painter_.setBrush(brush);
}

void RecordPainter::fillBlock(const QRectF &rect, quint32 rop3)
{
    const Rop3Effect effect = rop3Effect(rop3);
    QBrush brush;
    switch (effect.source) {
    case Rop3Effect::Source::Brush: brush = qtBrush(dc_.brush); break;
    case Rop3Effect::Source::Black: brush = QBrush(Qt::black); break;
    case Rop3Effect::Source::White: brush = QBrush(Qt::white); break;
    case Rop3Effect::Source::None:
    // Bitmap arrives here only from records that carry none, so there is nothing to paint.
    case Rop3Effect::Source::Bitmap: return;
    }
    prepareBlit(effect.mode);
    if (charge(rect))
        painter_.fillRect(rect, brush);
}

void RecordPainter::fillRegion(quint16 regionSlot, const QBrush &brush)
{
    const GdiObject *object = objects_.find(regionSlot);
    const auto *region = object != nullptr ? std::get_if<LogRegion>(object) : nullptr;
    if (region == nullptr)
        return;
    // A region is filled as its single rectangle.
    const QRectF rect = deviceRectF(region->left, region->top, region->right, region->bottom);
    prepareBlit(QPainter::CompositionMode_SourceOver);
    if (charge(rect))
        painter_.fillRect(rect, brush);
}

} // namespace pelkora::wmf
