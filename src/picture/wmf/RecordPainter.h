#pragma once

#include "picture/wmf/DeviceContext.h"
#include "picture/wmf/GdiToQt.h"
#include "picture/wmf/MetafileRecords.h"
#include "picture/wmf/ObjectTable.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <vector>

namespace pelkora::wmf {

// Plays metafile records onto an image. Unknown records and records too
// short for their parameters are skipped.
class RecordPainter {
public:
    RecordPainter(QImage &image, const DeviceContext &initial);

    // False once the work budget is spent; playback should stop then.
    bool play(const Record &record);

private:
    // Each play* handles its group of records and tells whether the record
    // was one of them.
    // State, objects and clipping (RecordPainter.cpp).
    bool playState(const Record &record);
    void createObject(GdiObject object);
    void selectObject(quint16 slot);
    void restoreContext(qint16 which);
    void setClip(std::optional<QRegion> clip);
    void applyClip();
    void clipToRect(const Record &record, bool exclude);
    void selectClipRegion(quint16 slot);
    QRect deviceRect(double left, double top, double right, double bottom) const;
    QRectF deviceRectF(double left, double top, double right, double bottom) const;
    // Charges drawing over a rectangle of the picture, plus other work, to
    // the budget; false once it is spent.
    bool charge(const QRectF &area, qint64 extra = 0);
    // Prepare the painter; false when the raster operation or the pen and
    // brush draw nothing.
    std::optional<Rop2Effect> prepareRop2();
    QPen currentPen(const Rop2Effect &rop) const;
    bool preparePen();
    bool prepareShape();
    void prepareBlit(QPainter::CompositionMode mode);

    // Lines, shapes and block fills (RecordPainterShapes.cpp).
    bool playShape(const Record &record);
    std::optional<QPolygonF> readPoints(const Record &record, qsizetype firstWord, qint64 count) const;
    void drawGeometry(const QPainterPath &path, bool closed);
    void drawPolyPolygon(const Record &record);
    void drawArcShape(const Record &record);
    void fillBlock(const QRectF &rect, quint32 rop3);
    void fillRegion(quint16 regionSlot, const QBrush &brush);

    // Text (RecordPainterText.cpp).
    bool playText(const Record &record);
    void drawText(QPointF logical, QByteArrayView bytes, quint16 options, const std::optional<QRectF> &rect,
                  const std::vector<double> &advances);

    // Bitmaps (RecordPainterBitmaps.cpp).
    bool playBitmap(const Record &record);
    void drawDib(QByteArrayView dib, quint32 rop3, QRectF target, QRect source);

    QImage &image_;
    QPainter painter_;
    DeviceContext dc_;
    std::vector<DeviceContext> saved_;
    ObjectTable objects_;
    qint64 budget_;
    bool clipApplied_ = false;
};

} // namespace pelkora::wmf
