#pragma once

#include "picture/wmf/MetafileRecords.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <variant>

namespace pelkora::wmf {

QColor readColorRef(const Record &record, qsizetype word);

// The logical objects as the metafile describes them; they become Qt pens,
// brushes and fonts only when drawing, because their sizes depend on the
// mapping in force then.
struct LogPen {
    quint16 style = 0;
    qint16 width = 0;
    QColor color = Qt::black;
};

struct LogBrush {
    enum class Kind { Solid, Null, Hatched, Pattern };
    Kind kind = Kind::Solid;
    QColor color = Qt::white;
    quint16 hatch = 0;
    QImage pattern;
};

struct LogFont {
    qint16 height = 0;
    qint16 escapement = 0;
    qint16 weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    quint8 charset = 0;
    QString face;
};

// A region is kept as its bounding rectangle in logical units.
struct LogRegion {
    qint16 left = 0;
    qint16 top = 0;
    qint16 right = 0;
    qint16 bottom = 0;
};

struct LogPalette {};

using GdiObject = std::variant<std::monostate, LogPen, LogBrush, LogFont, LogRegion, LogPalette>;

LogPen readPen(const Record &record);
LogBrush readBrush(const Record &record);
LogBrush readDibPatternBrush(const Record &record);
LogBrush readPatternBrush(const Record &record);
LogFont readFont(const Record &record);
LogRegion readRegion(const Record &record);

} // namespace pelkora::wmf
