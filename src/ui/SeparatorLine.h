#pragma once

#include <QColor>
#include <QWidget>

namespace pelkora {

// A one-pixel line between two points, for the window's 3-D separators.
class SeparatorLine final : public QWidget {
public:
    SeparatorLine(QColor colour, QWidget *parent);
    // From and to in twips; the line is horizontal or vertical.
    void setEnds(int x1, int y1, int x2, int y2);
};

} // namespace pelkora
