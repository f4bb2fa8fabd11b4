#pragma once

#include "ui/BackgroundRead.h"
#include "ui/ScrollKeeper.h"
#include "ui/SubdirectoryPart.h"

#include <QAbstractListModel>
#include <QListView>

#include <optional>
#include <vector>

namespace pelkora {

class DirectoryReader;
class PackedNames;

// Rows of a directory list: the folders from the root down to the current
// directory, then the current directory's subdirectories.
class DirectoryModel final : public QAbstractListModel {
public:
    struct Row {
        QByteArray path;
        QByteArray name;
        int level = 0;
        bool open = false;  // the root, an ancestor or the current directory
    };

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void setRows(std::vector<Row> rows);
    const Row &row(int index) const { return rows_[size_t(index)]; }

    static constexpr int LevelRole = Qt::UserRole + 1;

private:
    std::vector<Row> rows_;
};

// The directory list: opening a row (double-click or Enter) makes it the
// current path, and so does a folder dropped on it from any program. The subdirectories are read in the background: the folders
// down to the path show at once, the subdirectories when they are read.
// A file list's read of the same folder can bring them instead (see
// SharingReads), so that the folder is read once for both lists.
class DirectoryListView final : public QListView {
    Q_OBJECT
public:
    explicit DirectoryListView(const DirectoryReader &reader, QWidget *parent = nullptr);

    // While one lives, the rows asked for wait for a file list's read of the
    // folder to bring them (subdirectoryPart); once the last one goes, the
    // list reads the rows that no such read brings itself.
    class SharingReads {
    public:
        explicit SharingReads(DirectoryListView &list) : list_(list) { ++list_.sharing_; }
        ~SharingReads() { list_.endSharing(); }
        SharingReads(const SharingReads &) = delete;
        SharingReads &operator=(const SharingReads &) = delete;

    private:
        DirectoryListView &list_;
    };
    // The part a file list's read of folder lists for this list: nothing
    // unless rows of that folder are asked for or on their way.
    std::optional<SubdirectoryPart> subdirectoryPart(const QByteArray &folder);

    const QByteArray &path() const { return path_; }
    // Sets the path and shows it; pathChanged follows when it differs.
    void setPath(const QByteArray &path);
    void setShowHidden(bool show);
    // Reads the subdirectories again, keeping the current row while it is
    // listed and the list where the user scrolled it.
    void refresh();
    bool showHidden() const { return showHidden_; }
    int count() const { return model_.rowCount(); }
    const DirectoryModel::Row &row(int index) const { return model_.row(index); }
    // Opens the row as the user does with a double-click.
    void openRow(int index);
    // Opens the first of the paths that names a folder, as the user opens a
    // row; the paths are looked at in the background.
    void openFirstFolder(std::vector<QByteArray> paths);
    // Whether a read asked for is not shown yet.
    bool reading() const { return read_.pending() || asked_ || carrier_; }

signals:
    void pathChanged(const QByteArray &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Asks for the subdirectories; the current row is the path's own unless
    // the row current now is kept.
    void reread(bool keepCurrentRow);
    // Reads the rows asked for, unless a file list's read brings them.
    void settle();
    void endSharing();
    void readAlone(bool keepCurrentRow);
    // What shows while the rows asked for are read.
    void showPathMeanwhile(bool keepCurrentRow);
    void takeCarried(quint64 carrier, const PackedNames *subdirectories);
    void showRows(const PackedNames &subdirectories);

    const DirectoryReader &reader_;
    DirectoryModel model_;
    ScrollKeeper scroll_{*this};
    BackgroundRead read_;
    BackgroundRead folderCheck_;
    // Whether the rows shown next keep the current row.
    bool keepCurrentRow_ = false;
    int sharing_ = 0;
    // Rows asked for while sharing, not yet read: whether they keep the current row.
    std::optional<bool> asked_;
    // The file list's read that brings the rows, while it is under way.
    std::optional<quint64> carrier_;
    quint64 carriers_ = 0;
    QByteArray path_;
    bool showHidden_ = false;
};

} // namespace pelkora
