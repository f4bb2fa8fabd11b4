#include "ui/DirectoryListView.h"

#include "platform/DirectoryReader.h"
#include "state/DirectoryScan.h"
#include "state/Paths.h"
#include "ui/FileDrops.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace pelkora {
namespace {

constexpr int kIndentPixels = 10;

// Indents each row by its depth below the root.
class LevelDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem indented = option;
        indented.rect.adjust(index.data(DirectoryModel::LevelRole).toInt() * kIndentPixels, 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

// "/a/b" gives the rows "/", "a", "b".
std::vector<DirectoryModel::Row> ancestorRows(const QByteArray &path)
{
    std::vector<DirectoryModel::Row> rows{{QByteArrayLiteral("/"), QByteArrayLiteral("/"), 0, true}};
    QByteArray walked;
    int level = 0;
    for (const QByteArray &part : path.split('/')) {
        if (part.isEmpty())
            continue;
        walked += '/' + part;
        rows.push_back({walked, part, ++level, true});
    }
    return rows;
}

} // namespace

int DirectoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant DirectoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const Row &r = rows_[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole: return displayPath(r.name);
    case Qt::DecorationRole:
        return QApplication::style()->standardIcon(r.open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon);
    case LevelRole: return r.level;
    default: return {};
    }
}

void DirectoryModel::setRows(std::vector<Row> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

DirectoryListView::DirectoryListView(const DirectoryReader &reader, QWidget *parent)
    : QListView(parent), reader_(reader)
{
    setModel(&model_);
    setItemDelegate(new LevelDelegate(this));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            openRow(index.row());
    });
    acceptFileDrops(*this, [this](const std::vector<QByteArray> &paths) { openFirstFolder(paths); });
}

void DirectoryListView::setPath(const QByteArray &path)
{
    const bool changed = path != path_;
    path_ = path;
    // What the change sets going may read the folder for this list too.
    const SharingReads sharing(*this);
    reread(false);
    if (changed)
        emit pathChanged(path_);
}

void DirectoryListView::setShowHidden(bool show)
{
    if (show == showHidden_)
        return;
    showHidden_ = show;
    reread(false);
}

void DirectoryListView::refresh()
{
    reread(true);
}

void DirectoryListView::openRow(int index)
{
    if (index >= 0 && index < count())
        setPath(model_.row(index).path);
}

void DirectoryListView::openFirstFolder(std::vector<QByteArray> paths)
{
    // Counted against the place of the first: a drop comes from one folder.
    const QByteArray place = paths.empty() ? QByteArray() : paths.front();
    folderCheck_.start(place, [this, &reader = reader_, paths = std::move(paths)](const BackgroundRead::StillWanted &) {
        for (const QByteArray &path : paths) {
            if (reader.isDirectory(path))
                return BackgroundRead::Apply([this, path] { setPath(path); });
        }
        return BackgroundRead::Apply([] {});
    });
}

void DirectoryListView::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        openRow(currentIndex().row());
        return;
    }
    QListView::keyPressEvent(event);
}

void DirectoryListView::reread(bool keepCurrentRow)
{
    // Rows for a new path keep nothing, whatever else was asked meanwhile.
    asked_ = keepCurrentRow && asked_.value_or(true);
    // The reads under way are of rows asked for before.
    read_.cancel();
    carrier_.reset();
    if (sharing_ == 0)
        settle();
}

void DirectoryListView::endSharing()
{
    if (--sharing_ == 0)
        settle();
}

void DirectoryListView::settle()
{
    if (!asked_)
        return;
    const bool keepCurrentRow = *std::exchange(asked_, std::nullopt);
    if (!carrier_) {
        readAlone(keepCurrentRow);
        return;
    }
    // A file list's read brings the rows later.
    keepCurrentRow_ = keepCurrentRow;
    showPathMeanwhile(keepCurrentRow);
}

std::optional<SubdirectoryPart> DirectoryListView::subdirectoryPart(const QByteArray &folder)
{
    if (folder != path_ || (!asked_ && !carrier_))
        return std::nullopt;
    const quint64 carrier = ++carriers_;
    carrier_ = carrier;
    return SubdirectoryPart{showHidden_, [this, carrier](const PackedNames *subdirectories) {
                                takeCarried(carrier, subdirectories);
                            }};
}

void DirectoryListView::takeCarried(quint64 carrier, const PackedNames *subdirectories)
{
    if (carrier_ != carrier)
        return;
    carrier_.reset();
    if (!subdirectories) {
        // That read will never end: the rows are asked for again.
        reread(asked_.value_or(keepCurrentRow_));
        return;
    }
    // Brought while still asked for: in place, as a read of its own would be.
    if (asked_)
        keepCurrentRow_ = *std::exchange(asked_, std::nullopt);
    showRows(*subdirectories);
}

void DirectoryListView::readAlone(bool keepCurrentRow)
{
    keepCurrentRow_ = keepCurrentRow;
    const bool shownInPlace = read_.start(
        path_, [this, &reader = reader_, path = path_, hidden = showHidden_](const BackgroundRead::StillWanted &stillWanted) {
            auto names = std::make_shared<PackedNames>(listSubdirectories(
                reader, path, hidden, stillWanted, [&stillWanted] { stillWanted.tooLongToWaitFor(); }));
            return [this, names] { showRows(*names); };
        },
        isVisible());
    if (!shownInPlace)
        showPathMeanwhile(keepCurrentRow);
}

void DirectoryListView::showPathMeanwhile(bool keepCurrentRow)
{
    // A new path shows its folders down from the root at once; a refresh
    // keeps the rows it has until the read ends.
    if (keepCurrentRow)
        return;
    showRows(PackedNames());
    // The row the user may move to meanwhile stays current.
    keepCurrentRow_ = true;
}

void DirectoryListView::showRows(const PackedNames &subdirectories)
{
    const QByteArray keptPath =
        keepCurrentRow_ && currentIndex().isValid() ? model_.row(currentIndex().row()).path : QByteArray();
    std::vector<DirectoryModel::Row> rows = ancestorRows(path_);
    int currentRow = int(rows.size()) - 1;
    const int childLevel = rows.back().level + 1;
    for (size_t i = 0; i < subdirectories.size(); ++i) {
        const QByteArray name = subdirectories.copy(i);
        rows.push_back({joinPath(path_, name), name, childLevel, false});
    }
    for (size_t i = 0; i < rows.size() && !keptPath.isEmpty(); ++i) {
        if (rows[i].path == keptPath)
            currentRow = int(i);
    }
    // Rows read again for the path shown leave the list where the user put it.
    scroll_.replaceRows(keepCurrentRow_, [&] {
        model_.setRows(std::move(rows));
        setCurrentIndex(model_.index(currentRow));
    });
}

} // namespace pelkora
