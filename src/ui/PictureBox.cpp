/*
 * Keeps an image and paints it unscaled over the base colour, repainting when it is replaced.
 */
#include "ui/PictureBox.h"

#include <QPainter>

namespace pelkora {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void PictureBox::setPicture(const QImage &picture)
{
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    // Without a picture only the filled background shows.
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

} // namespace pelkora
