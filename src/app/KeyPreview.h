#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace pelkora {

// Lets a window see every key press before the control that has the focus.
// The handler returns true to stop the key there.
class KeyPreview final : public QObject {
public:
    using Handler = std::function<bool(QKeyEvent &)>;
    KeyPreview(QWidget &window, Handler handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &window_;
    Handler handler_;
    const QEvent *judged_ = nullptr;
};

} // namespace pelkora
