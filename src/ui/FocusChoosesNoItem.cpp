#include "ui/FocusChoosesNoItem.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QSignalBlocker>

namespace pelkora {
namespace {

class FocusChoosesNoItem final : public QObject {
public:
    explicit FocusChoosesNoItem(QAbstractItemView &view) : QObject(&view), view_(view)
    {
        view.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &view_ || event->type() != QEvent::FocusIn)
            return false;
        // The view takes the focus here, with its selection model silent, and
        // gives up the row it made current.
        QItemSelectionModel *selection = view_.selectionModel();
        const QSignalBlocker silent(selection);
        const bool hadCurrent = view_.currentIndex().isValid();
        static_cast<QObject &>(view_).event(event);
        if (!hadCurrent && view_.currentIndex().isValid())
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return true;
    }

private:
    QAbstractItemView &view_;
};

} // namespace

void keepFocusFromChoosing(QAbstractItemView &view)
{
    new FocusChoosesNoItem(view);
}

} // namespace pelkora
