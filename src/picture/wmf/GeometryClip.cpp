/*
 * Cuts polygons and polylines down to a rectangle. Filled polygons go through four half-plane
 * passes, one per side, and come back as one closed outline that may run along the rectangle's
 * edges. Open lines are cut segment by segment instead, because such added edges would show up as
 * strokes, and so one polyline can yield several runs.
 */
#include "picture/wmf/GeometryClip.h"

#include <functional>
#include <optional>

namespace pelkora::wmf {
namespace {

// One Sutherland-Hodgman pass against the half-plane where inside() holds.
QPolygonF clipAgainst(const QPolygonF &polygon, const std::function<bool(QPointF)> &inside,
                      const std::function<QPointF(QPointF, QPointF)> &cross)
{
    QPolygonF result;
    if (polygon.isEmpty())
        return result;
    // Starting from the last vertex makes the closing edge the first one tested, so the polygon
    // need not repeat its first point.
    QPointF previous = polygon.last();
    for (const QPointF &current : polygon) {
        const bool currentIn = inside(current);
        // The crossing goes in before the current vertex to keep the outline in order. It is
        // computed just when the two ends lie on different sides, so atX() and atY() do not divide
        // by zero.
        if (currentIn != inside(previous))
            result.append(cross(previous, current));
        if (currentIn)
            result.append(current);
        previous = current;
    }
    return result;
}

QPointF atX(QPointF a, QPointF b, double x)
{
    const double t = (x - a.x()) / (b.x() - a.x());
    return {x, a.y() + t * (b.y() - a.y())};
}

QPointF atY(QPointF a, QPointF b, double y)
{
    const double t = (y - a.y()) / (b.y() - a.y());
    return {a.x() + t * (b.x() - a.x()), y};
}

// Liang-Barsky: the part of segment a-b inside the rectangle.
std::optional<std::pair<QPointF, QPointF>> clipSegment(QPointF a, QPointF b, const QRectF &rect)
{
    double t0 = 0;
    double t1 = 1;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    // For each side, p is the rate of moving outwards and q the distance left to it. Negative p
    // means the segment is entering, which raises t0; positive p means leaving, which lowers t1.
    // From (-10,5) to (30,5) against x 0 to 20, t0 is 0.25 and t1 is 0.75.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(), rect.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this side has no crossing; it is either wholly outside or not
        // limited by it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return std::pair{QPointF(a.x() + t0 * dx, a.y() + t0 * dy), QPointF(a.x() + t1 * dx, a.y() + t1 * dy)};
}

} // namespace

QPolygonF clipPolygon(const QPolygonF &polygon, const QRectF &rect)
{
    QPolygonF result = polygon;
    result = clipAgainst(result, [&](QPointF p) { return p.x() >= rect.left(); },
                         [&](QPointF a, QPointF b) { return atX(a, b, rect.left()); });
    result = clipAgainst(result, [&](QPointF p) { return p.x() <= rect.right(); },
                         [&](QPointF a, QPointF b) { return atX(a, b, rect.right()); });
    result = clipAgainst(result, [&](QPointF p) { return p.y() >= rect.top(); },
                         [&](QPointF a, QPointF b) { return atY(a, b, rect.top()); });
    return clipAgainst(result, [&](QPointF p) { return p.y() <= rect.bottom(); },
                       [&](QPointF a, QPointF b) { return atY(a, b, rect.bottom()); });
}

QList<QPolygonF> clipPolyline(const QPolygonF &polyline, const QRectF &rect)
{
    QList<QPolygonF> runs;
    QPolygonF run;
    for (qsizetype i = 1; i < polyline.size(); ++i) {
        const auto segment = clipSegment(polyline[i - 1], polyline[i], rect);
        if (!segment) {
            if (!run.isEmpty())
                runs.append(std::exchange(run, {}));
            continue;
        }
        // A start that differs from the run's end means the line left the rectangle and came back,
        // so a new run begins.
        if (run.isEmpty() || run.last() != segment->first) {
            if (!run.isEmpty())
                runs.append(std::exchange(run, {}));
            run.append(segment->first);
        }
        run.append(segment->second);
    }
    if (!run.isEmpty())
        runs.append(run);
    return runs;
}

} // namespace pelkora::wmf
