#pragma once

#include <QImage>
#include <QWidget>

namespace pelkora {

// A picture drawn at its own size from the top left corner, clipped to the box.
class PictureBox final : public QWidget {
public:
    explicit PictureBox(QWidget *parent = nullptr);
    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture_;
};

} // namespace pelkora
