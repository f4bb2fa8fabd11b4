#pragma once

#include <QList>
#include <QPolygonF>
#include <QRectF>

namespace pelkora::wmf {

// Qt's rasteriser takes time in proportion to a path's extent, however
// little of it is visible, so geometry reaching far outside the picture is
// cut down to a rectangle around it first.

// The part of a filled polygon inside the rectangle; the winding of every
// point inside the rectangle stays as it was.
QPolygonF clipPolygon(const QPolygonF &polygon, const QRectF &rect);

// The runs of an open polyline inside the rectangle.
QList<QPolygonF> clipPolyline(const QPolygonF &polyline, const QRectF &rect);

} // namespace pelkora::wmf
