/*
 * Drag events are caught at the view's viewport before the view sees them. The URI list decides
 * whether they are accepted, and a drop passes its paths to the callback through a zero timer.
 */
#include "ui/FileDrops.h"

#include "state/FileUris.h"

#include <QAbstractItemView>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

namespace pelkora {
namespace {

class FileDropFilter final : public QObject {
public:
    FileDropFilter(QAbstractItemView &view, std::function<void(const std::vector<QByteArray> &)> dropped)
        : QObject(&view), dropped_(std::move(dropped))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return QObject::eventFilter(watched, event);
        // The enter and move events derive from QDropEvent in Qt, so one cast serves the three
        // types.
        auto *drop = static_cast<QDropEvent *>(event);
        std::vector<QByteArray> paths = localPathsOfUriList(drop->mimeData()->data(QLatin1String(kUriListType)));
        if (paths.empty() || !(drop->possibleActions() & Qt::CopyAction)) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // With the filter as the timer's context, a view destroyed before the timer fires takes
        // the pending call with it.
        if (type == QEvent::Drop)
            QTimer::singleShot(0, this, [this, paths = std::move(paths)] { dropped_(paths); });
        return true;
    }

private:
    std::function<void(const std::vector<QByteArray> &)> dropped_;
};

} // namespace

void acceptFileDrops(QAbstractItemView &view, std::function<void(const std::vector<QByteArray> &paths)> dropped)
{
    view.setAcceptDrops(true);
    view.viewport()->setAcceptDrops(true);
    view.viewport()->installEventFilter(new FileDropFilter(view, std::move(dropped)));
}

} // namespace pelkora
