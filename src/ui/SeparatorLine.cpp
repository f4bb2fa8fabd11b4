/*
 * Shows a line as a plain widget that Qt fills with one palette colour, so no paint code is
 * needed.
 */
#include "ui/SeparatorLine.h"

#include "ui/Twips.h"

#include <algorithm>

namespace pelkora {

SeparatorLine::SeparatorLine(QColor colour, QWidget *parent) : QWidget(parent)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    setAutoFillBackground(true);
}

void SeparatorLine::setEnds(int x1, int y1, int x2, int y2)
{
    const int left = twipsToPixels(std::min(x1, x2));
    const int top = twipsToPixels(std::min(y1, y2));
    // A vertical line has equal x ends, so its width of 0 is raised to 1 pixel.
    setGeometry(left, top, std::max(1, twipsToPixels(std::max(x1, x2)) - left),
                std::max(1, twipsToPixels(std::max(y1, y2)) - top));
}

} // namespace pelkora
