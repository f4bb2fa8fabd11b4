#pragma once

#include "picture/wmf/GdiObjects.h"

#include <QPointF>
#include <QRegion>
#include <QSizeF>

#include <optional>

namespace pelkora::wmf {

enum MapMode : quint16 {
    kMapText = 1,
    kMapLoMetric = 2,
    kMapHiMetric = 3,
    kMapLoEnglish = 4,
    kMapHiEnglish = 5,
    kMapTwips = 6,
    kMapIsotropic = 7,
    kMapAnisotropic = 8,
};

// Everything SaveDC keeps. Coordinates of the window are logical units; the
// viewport and the clip are in pixels of the picture being drawn. A device
// unit is a pixel of the picture at its own size, 96 per inch; the picture
// may be drawn smaller than that to stay within the size limits.
struct DeviceContext {
    double pixelsPerDeviceUnit = 1;
    quint16 mapMode = kMapAnisotropic;
    QPointF windowOrg;
    QSizeF windowExt{1, 1};
    QPointF viewportOrg;
    QSizeF viewportExt{1, 1};

    LogPen pen;
    LogBrush brush;
    LogFont font;
    QColor backgroundColor = Qt::white;
    QColor textColor = Qt::black;
    bool opaqueBackground = true;
    quint16 textAlign = 0;
    quint16 rop2 = 13; // copy pen
    bool windingFill = false;
    QPointF currentPosition; // logical
    std::optional<QRegion> clip;

    // Picture pixels per logical unit along each axis; negative where the
    // axis points the other way.
    QPointF scale() const;
    QPointF map(double x, double y) const;
};

} // namespace pelkora::wmf
