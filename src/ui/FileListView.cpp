/*
 * The setters and refresh lead through reread to read, which lists the folder in the background.
 * The result comes back to showListing, which hands any subdirectories to whoever asked for them
 * and passes the files to showNames. That puts the new rows in and restores the selection by name.
 * Parking empties the list and remembers its choices until unpark reads again. choosing_ separates
 * the user's choices from the program's: input handlers turn it on, program changes turn it off,
 * and currentChanged reports a click only while it is on.
 */
#include "ui/FileListView.h"

#include "platform/DirectoryReader.h"
#include "state/DirectoryScan.h"
#include "state/FileUris.h"
#include "state/Paths.h"
#include "ui/FocusChoosesNoItem.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace pelkora {

int FileNameModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(names_.size());
}

QVariant FileNameModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    // fromRawData wraps the packed bytes without copying them, so this array must not outlive
    // names_.
    const QByteArrayView name = names_[size_t(index.row())];
    return displayPath(QByteArray::fromRawData(name.data(), name.size()));
}

Qt::ItemFlags FileNameModel::flags(const QModelIndex &index) const
{
    return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled;
}

void FileNameModel::setNames(PackedNames names)
{
    // The reset makes the view forget its current row and selection, so callers that want them
    // back must save them by name first.
    beginResetModel();
    names_ = std::move(names);
    endResetModel();
}

FileListView::FileListView(Selection selection, const DirectoryReader &reader, QWidget *parent)
    : QListView(parent), reader_(reader)
{
    setModel(&model_);
    setUniformItemSizes(true);
    // A folder of a million files lays out a step at a time between events.
    setLayoutMode(QListView::Batched);
    setBatchSize(20000);
    setSelectionMode(selection == Selection::Single ? QAbstractItemView::SingleSelection
                                                    : QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A press starts a drag only once the mouse has moved the drag distance.
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    keepFocusFromChoosing(*this);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit itemDoubleClicked();
    });
}

void FileListView::setDirectoryAndFlags(const QByteArray &directory, const AttributeFlags &flags)
{
    if (directory == directory_ && flags == flags_)
        return;
    // Compared before directory_ is overwritten. Changed flags alone keep the choices, while
    // another directory starts with none.
    const bool sameDirectory = directory == directory_;
    directory_ = directory;
    flags_ = flags;
    reread(sameDirectory);
}

void FileListView::setPatternText(const QString &text)
{
    // Even the same pattern reads the directory again: files may have come since.
    patterns_ = FilePatterns(text);
    reread(true);
}

void FileListView::refresh()
{
    reread(true);
}

// With no read under way, then runs before this method returns, so callers must be ready for both
// orders.
void FileListView::afterRead(std::function<void()> then)
{
    if (reading())
        afterRead_.push_back(std::move(then));
    else
        then();
}

void FileListView::park()
{
    if (parked_)
        return;
    // A waiting read's choices come first, because the list may already have been emptied for that
    // read and would yield none.
    parkedKept_ = readKeeps_ ? std::move(*readKeeps_) : Kept{currentItemName(), selectedNames()};
    read_.cancel();
    dropSubdirectoryPart();
    readKeeps_.reset();
    held_.reset();
    parked_ = true;
    {
        const QScopedValueRollback notChosen(choosing_, false);
        model_.setNames({});
    }
    // Nothing is read while parked: what waited for a read goes on now.
    runAfterRead();
}

// The read uses the directory, pattern and flags as they are now, including changes made while
// parked. Remembered names that are no longer listed are simply not selected.
void FileListView::unpark()
{
    if (!parked_)
        return;
    parked_ = false;
    read(std::exchange(parkedKept_, {}));
}

void FileListView::setVisible(bool visible)
{
    // Showing the list ends parking, but hiding it does not start parking.
    QListView::setVisible(visible);
    if (visible)
        unpark();
}

void FileListView::reread(bool keepCurrent)
{
    // While parked nothing is read. A new directory only discards the remembered choices, since
    // its files are not the ones chosen.
    if (parked_) {
        if (!keepCurrent)
            parkedKept_ = {};
        return;
    }
    // What a read still waiting was to keep, it keeps.
    read(keepCurrent ? std::move(readKeeps_) : std::optional<Kept>(Kept{}));
}

// An empty kept means that showNames saves the choices at the moment the rows are replaced, so
// what the user selects during the read survives. A Kept without names means that nothing is to be
// selected. For example, a refresh during the first read of a new directory passes that nameless
// Kept on.
void FileListView::read(std::optional<Kept> kept)
{
    readKeeps_ = std::move(kept);
    held_.reset();
    // The new part is asked for before the old one is dropped, so the taker knows of the new read
    // when the old one reports nothing.
    std::optional<SubdirectoryPart> part = subdirectoryTaker_ ? subdirectoryTaker_(directory_) : std::nullopt;
    // The read this one replaces never ends.
    dropSubdirectoryPart();
    const std::optional<bool> subdirectoriesWithHidden = part ? std::optional(part->includeHidden) : std::nullopt;
    if (part)
        subdirectoriesTaken_ = std::move(part->take);
    // The read works on copies of the directory, patterns and flags, because the setters may
    // change the members while it runs.
    const bool shownInPlace =
        read_.start(directory_, [this, &reader = reader_, directory = directory_, patterns = patterns_, flags = flags_,
                     subdirectoriesWithHidden](const BackgroundRead::StillWanted &stillWanted) {
            auto listing = std::make_shared<FolderListing>(
                directory.isEmpty() ? FolderListing()
                                    : listFolder(reader, directory, patterns, flags, subdirectoriesWithHidden,
                                                 stillWanted, [&stillWanted] { stillWanted.tooLongToWaitFor(); }));
            return [this, listing] { showListing(std::move(*listing)); };
        },
        isVisible());
    // Names of another directory would make wrong paths: none show until the read ends.
    if (!shownInPlace && shownDirectory_ != directory_) {
        const QScopedValueRollback notChosen(choosing_, false);
        model_.setNames({});
        shownDirectory_ = directory_;
    }
}

void FileListView::showListing(FolderListing listing)
{
    // The member is emptied before the call, so a taker that sets off another read cannot be
    // called twice. The pointer holds only during the call, as the listing ends with this method.
    if (const auto take = std::exchange(subdirectoriesTaken_, {}))
        take(&listing.subdirectories);
    showNames(std::move(listing.files));
}

void FileListView::dropSubdirectoryPart()
{
    // Null tells the taker that this read will not bring its subdirectories.
    if (const auto take = std::exchange(subdirectoriesTaken_, {}))
        take(nullptr);
}

void FileListView::showNames(PackedNames names)
{
    // Under a hold only the latest names are set aside. readKeeps_ and the waiting callbacks stay
    // untouched until releaseHold comes back here.
    if (holds_ > 0) {
        held_ = std::move(names);
        return;
    }
    const Kept kept = readKeeps_ ? std::move(*readKeeps_) : Kept{currentItemName(), selectedNames()};
    readKeeps_.reset();
    // Names read again for the folder shown leave the list where the user put it.
    scroll_.replaceRows(shownDirectory_ == directory_ && count() > 0, [&] {
        // choosing_ can be on here, since a drag started in mouseMoveEvent may run its own event
        // loop. Left on, restoring the current row would count as a click.
        const QScopedValueRollback notChosen(choosing_, false);
        model_.setNames(std::move(names));
        shownDirectory_ = directory_;
        // Choices are matched by name because rows shift: with a, b, c listed, b moves from row 1
        // to row 0 once a is gone.
        for (const QByteArray &name : kept.selected) {
            const int row = model_.rowOf(name);
            if (row >= 0)
                selectionModel()->select(model_.index(row), QItemSelectionModel::Select);
        }
        const int row = kept.current.isEmpty() ? -1 : model_.rowOf(kept.current);
        // The current row comes after the selection. In extended mode NoUpdate leaves the
        // selection alone, so a and c stay selected while b is merely current.
        if (row >= 0)
            selectionModel()->setCurrentIndex(model_.index(row), selectionMode() == SingleSelection
                                                                     ? QItemSelectionModel::ClearAndSelect
                                                                     : QItemSelectionModel::NoUpdate);
    });
    runAfterRead();
}

void FileListView::runAfterRead()
{
    // The list is taken out first, so a callback may call afterRead again without changing the
    // list being walked.
    for (const std::function<void()> &then : std::exchange(afterRead_, {}))
        then();
}

void FileListView::releaseHold()
{
    // Holds nest: with two, the first release goes from 2 to 1 and shows nothing, and the second
    // shows the names set aside.
    if (--holds_ > 0 || !held_)
        return;
    PackedNames names = std::move(*held_);
    held_.reset();
    showNames(std::move(names));
}

int FileListView::count() const
{
    return model_.rowCount();
}

QByteArray FileListView::name(int row) const
{
    // An invalid index has row -1, so currentItemName gives an empty name when nothing is current.
    return row >= 0 && row < count() ? model_.name(row) : QByteArray();
}

bool FileListView::chooseName(const QByteArray &name)
{
    const int row = model_.rowOf(name);
    if (row < 0)
        return false;
    // Turned off so that choosing from code emits no itemClicked, even when called from within an
    // input handler.
    const QScopedValueRollback notChosen(choosing_, false);
    selectionModel()->setCurrentIndex(model_.index(row), QItemSelectionModel::ClearAndSelect);
    scrollTo(model_.index(row));
    return true;
}

QByteArray FileListView::currentItemName() const
{
    return name(currentIndex().row());
}

void FileListView::deselectName(const QByteArray &directory, const QByteArray &name)
{
    // The same name may exist in another directory, so the request counts only for the directory
    // whose rows show.
    if (directory != shownDirectory_)
        return;
    if (const int row = model_.rowOf(name); row >= 0)
        selectionModel()->select(model_.index(row, 0), QItemSelectionModel::Deselect);
}

std::vector<QByteArray> FileListView::selectedNames() const
{
    QModelIndexList rows = selectionModel()->selectedIndexes();
    // Qt gives selected indexes in no set order; sorting by row yields the names in list order.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    std::vector<QByteArray> names;
    names.reserve(size_t(rows.size()));
    for (const QModelIndex &index : rows)
        names.push_back(name(index.row()));
    return names;
}

std::unique_ptr<QMimeData> FileListView::dragData() const
{
    // The rows must belong to directory_ for these paths to be right, which is why read clears
    // another directory's names.
    std::vector<QByteArray> paths;
    for (const QByteArray &name : selectedNames())
        paths.push_back(joinPath(directory_, name));
    auto mime = std::make_unique<QMimeData>();
    mime->setData(QLatin1String(kUriListType), fileUriList(paths));
    return mime;
}

void FileListView::startDrag(Qt::DropActions)
{
    if (selectedNames().empty())
        return;
    auto *drag = new QDrag(this);
    // The drag takes ownership of the data, hence release, and Qt deletes the drag object itself
    // when the drag is over.
    drag->setMimeData(dragData().release());
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void FileListView::keyPressEvent(QKeyEvent *event)
{
    // Return opens the current file as a left double-click does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit itemDoubleClicked();
        return;
    }
    // Each input handler runs as the user's choice.
    const QScopedValueRollback choice(choosing_, true);
    QListView::keyPressEvent(event);
}

void FileListView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        emit rightButtonPressed();
        return;
    }
    // Other buttons choose nothing.
    if (event->button() != Qt::LeftButton)
        return;
    // If the press moves the current row, currentChanged has already emitted itemClicked;
    // comparing with the earlier row prevents a second one.
    const QModelIndex before = currentIndex();
    {
        const QScopedValueRollback choice(choosing_, true);
        QListView::mousePressEvent(event);
    }
    const QModelIndex hit = indexAt(event->position().toPoint());
    // A click on the item that is already current is still a click.
    if (hit.isValid() && currentIndex() == before)
        emit itemClicked();
}

void FileListView::mouseMoveEvent(QMouseEvent *event)
{
    // A left-button move from a pressed item drags the files out; from
    // elsewhere it chooses as clicks do. The other buttons choose nothing.
    if (!(event->buttons() & (Qt::MiddleButton | Qt::RightButton))) {
        const QScopedValueRollback choice(choosing_, true);
        QListView::mouseMoveEvent(event);
    }
}

void FileListView::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class never saw the other buttons' presses, so it does not get their releases
    // either.
    if (event->button() == Qt::LeftButton)
        QListView::mouseReleaseEvent(event);
}

void FileListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the left button opens; the first press of another button's
    // double-click has already done all that button does.
    if (event->button() == Qt::LeftButton) {
        const QScopedValueRollback choice(choosing_, true);
        QListView::mouseDoubleClickEvent(event);
    }
}

void FileListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QListView::currentChanged(current, previous);
    if (choosing_ && current.isValid())
        emit itemClicked();
}

} // namespace pelkora
