#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class QAbstractItemView;

namespace pelkora {

// Keeps an item view where the user scrolled it while its rows are
// replaced. A model reset brings the offsets back to the top, a layout done
// in batches (FileListView's) clamps them to the rows laid out so far, and
// making the kept row current again scrolls to it: none of these may move
// the view. A layout still to come (a hidden view lays out when shown) can
// clamp them again, so they are put back at every change of the scroll
// range until the user scrolls, clicks or types in the view, or rows of
// another folder come.
class ScrollKeeper final : public QObject {
public:
    explicit ScrollKeeper(QAbstractItemView &view);

    // Runs replace, which resets the rows and makes a row current again.
    // Rows read again keep the view's offsets as they were; rows of another
    // folder start where Qt puts them, and no offsets are put back.
    void replaceRows(bool readAgain, const std::function<void()> &replace);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void putBack();

    QAbstractItemView &view_;
    std::optional<QPoint> wanted_;  // horizontal and vertical offsets
};

} // namespace pelkora
