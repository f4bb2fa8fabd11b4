#pragma once

#include <QFrame>

namespace pelkora {

// A sunken panel that shows a path as its caption, shortened in the middle
// when it does not fit.
class PathPanel final : public QFrame {
public:
    explicit PathPanel(QWidget *parent = nullptr);
    void setCaption(const QString &caption);
    const QString &caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
};

} // namespace pelkora
