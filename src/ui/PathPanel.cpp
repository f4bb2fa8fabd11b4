/*
 * Draws a centred, elided caption inside a sunken frame, with the full text in the tooltip.
 */
#include "ui/PathPanel.h"

#include <QPainter>

namespace pelkora {

PathPanel::PathPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

void PathPanel::setCaption(const QString &caption)
{
    caption_ = caption;
    setToolTip(caption);
    update();
}

void PathPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // Leaves 3 pixels free at each side: contents 100 wide give the text 94.
    const QRect area = contentsRect().adjusted(3, 0, -3, 0);
    painter.drawText(area, Qt::AlignCenter, fontMetrics().elidedText(caption_, Qt::ElideMiddle, area.width()));
}

} // namespace pelkora
