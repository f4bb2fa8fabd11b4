#pragma once

#include "state/FileAttributes.h"
#include "state/FilePatterns.h"
#include "state/PackedNames.h"
#include "ui/BackgroundRead.h"
#include "ui/ScrollKeeper.h"
#include "ui/SubdirectoryPart.h"

#include <QAbstractListModel>
#include <QListView>
#include <QMimeData>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pelkora {

class DirectoryReader;
struct FolderListing;

// The names of one directory's listed files, for a list view.
class FileNameModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Every name can be dragged out.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setNames(PackedNames names);
    QByteArray name(int row) const { return names_.copy(size_t(row)); }
    int rowOf(const QByteArray &name) const { return int(names_.indexOf(name)); }
    // The heap the names hold.
    size_t byteCount() const { return names_.byteCount(); }

private:
    PackedNames names_;
};

// A file list: a directory, a pattern list and attribute flags, and the
// matching file names. It re-reads the directory whenever one of the three
// changes, and on refresh(), in the background: a read that is not done at
// once leaves the names of the same directory showing (none for another
// directory) until it is, and a newer read drops an older one. Names read
// again for the directory shown leave the list where the user scrolled it,
// with the same current item, selection and scroll offsets. A parked list
// holds no names: it keeps the three, its current item and its selection by
// name, and reads when it is shown or unparked.
class FileListView final : public QListView {
    Q_OBJECT
public:
    enum class Selection { Single, Extended };
    FileListView(Selection selection, const DirectoryReader &reader, QWidget *parent = nullptr);

    // While one lives, a read that ends waits to be shown, so that a walk
    // over the rows keeps its indexes whatever runs in the event loop.
    class HeldReads {
    public:
        explicit HeldReads(FileListView &list) : list_(list) { ++list_.holds_; }
        ~HeldReads() { list_.releaseHold(); }
        HeldReads(const HeldReads &) = delete;
        HeldReads &operator=(const HeldReads &) = delete;

    private:
        FileListView &list_;
    };

    const QByteArray &directory() const { return directory_; }
    const FilePatterns &patterns() const { return patterns_; }
    const AttributeFlags &flags() const { return flags_; }

    // Points the list at a directory with the given flags; a new directory
    // has no current item.
    void setDirectoryAndFlags(const QByteArray &directory, const AttributeFlags &flags);
    void setPatternText(const QString &text);
    // Lets each read list the subdirectories too, for whoever takes them.
    void setSubdirectoryTaker(SubdirectoryTaker taker) { subdirectoryTaker_ = std::move(taker); }
    // Reads the directory again, keeping the current item and the selection
    // while they are listed.
    void refresh();
    // Runs then once the read asked for last is shown: at once when none is
    // waiting.
    void afterRead(std::function<void()> then);
    // Whether a read asked for is not shown yet.
    bool reading() const { return read_.pending() || held_.has_value(); }
    // For a list that is hidden and not in use: lets go of its names.
    void park();
    void unpark();
    void setVisible(bool visible) override;
    // The heap the names hold.
    size_t byteCount() const { return model_.byteCount(); }

    int count() const;
    QByteArray name(int row) const;
    // The current item's name; empty when there is none.
    QByteArray currentItemName() const;
    // Makes the named file the current item, selected alone, as a click
    // would but without the click; false when it is not listed.
    bool chooseName(const QByteArray &name);
    // The selected names in list order (extended selection).
    std::vector<QByteArray> selectedNames() const;
    // Unselects the row of that name while the list shows that directory.
    void deselectName(const QByteArray &directory, const QByteArray &name);
    // What a drag of the selected files carries: their paths as file URLs.
    std::unique_ptr<QMimeData> dragData() const;

signals:
    // A click on an item, or a move of the current item with the keyboard.
    // Focus changes, showing the list and re-reads are never clicks.
    void itemClicked();
    // A left-button double-click on an item, or Return on the current one.
    void itemDoubleClicked();
    void rightButtonPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    // Other programs get the selected files as a copy; they never move.
    void startDrag(Qt::DropActions supportedActions) override;

private:
    // The names a read makes current and selects again, where still listed.
    struct Kept {
        QByteArray current;
        std::vector<QByteArray> selected;
    };

    void reread(bool keepCurrent);
    // Reads the directory; kept, or else what is current and selected when
    // the names come, shows again.
    void read(std::optional<Kept> kept);
    void showListing(FolderListing listing);
    void showNames(PackedNames names);
    // Hands back untaken the part of the read that will never end.
    void dropSubdirectoryPart();
    void runAfterRead();
    void releaseHold();

    const DirectoryReader &reader_;
    FileNameModel model_;
    ScrollKeeper scroll_{*this};
    BackgroundRead read_;
    SubdirectoryTaker subdirectoryTaker_;
    // Who takes the subdirectories of the read waiting.
    std::function<void(const PackedNames *)> subdirectoriesTaken_;
    // What the read waiting keeps, when not what the list shows.
    std::optional<Kept> readKeeps_;
    std::vector<std::function<void()>> afterRead_;
    int holds_ = 0;
    // Names read while held.
    std::optional<PackedNames> held_;
    // The directory whose names the list holds.
    QByteArray shownDirectory_;
    bool parked_ = false;
    // What a parked list shows again once it reads.
    Kept parkedKept_;
    QByteArray directory_;
    FilePatterns patterns_;
    AttributeFlags flags_;
    // True while the user's own key or left-button input is being handled:
    // only then is a move of the current item a click.
    bool choosing_ = false;
};

} // namespace pelkora
