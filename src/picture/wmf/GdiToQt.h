#pragma once

#include "picture/wmf/GdiObjects.h"

#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QPen>

#include <optional>

namespace pelkora::wmf {

// How a binary raster operation (ROP2) draws: not at all, through a
// composition mode, or in a fixed colour.
struct Rop2Effect {
    bool draws = true;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    std::optional<QColor> color;
};

Rop2Effect rop2Effect(quint16 rop2);

// How a ternary raster operation of a block transfer draws.
struct Rop3Effect {
    enum class Source { None, Brush, Bitmap, Black, White };
    Source source = Source::None;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
};

Rop3Effect rop3Effect(quint32 rop3);

// widthScale is picture pixels per logical unit along x.
QPen qtPen(const LogPen &pen, double widthScale);
QBrush qtBrush(const LogBrush &brush);
QFont qtFont(const LogFont &font, int pixelSize);

} // namespace pelkora::wmf
