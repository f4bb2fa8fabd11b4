#pragma once

#include "state/FileAttributes.h"
#include "state/FilePatterns.h"
#include "state/PackedNames.h"

#include <QAbstractListModel>
#include <QListView>

#include <vector>

namespace pelkora {

// The names of one directory's listed files, for a list view.
class FileNameModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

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
// changes, and on refresh(). A parked list holds no names: it keeps the
// three, its current item and its selection by name, and reads when it is
// shown or unparked.
class FileListView final : public QListView {
    Q_OBJECT
public:
    enum class Selection { Single, Extended };
    FileListView(Selection selection, QWidget *parent = nullptr);

    const QByteArray &directory() const { return directory_; }
    const FilePatterns &patterns() const { return patterns_; }
    const AttributeFlags &flags() const { return flags_; }

    // Points the list at a directory with the given flags; a new directory
    // has no current item.
    void setDirectoryAndFlags(const QByteArray &directory, const AttributeFlags &flags);
    void setPatternText(const QString &text);
    // Reads the directory again, keeping the current item while it is listed.
    void refresh();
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
    // The selected names in list order (extended selection).
    std::vector<QByteArray> selectedNames() const;

signals:
    // A click on an item, or a move of the current item with the keyboard.
    // Focus changes, showing the list and re-reads are never clicks.
    void itemClicked();
    // A left-button double-click on an item.
    void itemDoubleClicked();
    void rightButtonPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void reread(bool keepCurrent);
    // Reads the directory, then makes current and selects again those of
    // the given names that are still listed.
    void readKeeping(const QByteArray &current, const std::vector<QByteArray> &selected);

    FileNameModel model_;
    bool parked_ = false;
    // What a parked list shows again once it reads.
    QByteArray parkedCurrent_;
    std::vector<QByteArray> parkedSelection_;
    QByteArray directory_;
    FilePatterns patterns_;
    AttributeFlags flags_;
    // True while the user's own key or left-button input is being handled:
    // only then is a move of the current item a click.
    bool choosing_ = false;
};

} // namespace pelkora
