#pragma once

#include "app/ProgramContext.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace pelkora {

class FileListView;
class NewFileDialog;

// Deleting, renaming and creating files: File > Delete File (and the Delete
// key), Rename File and New File, on the file list in use.
class FileOperations final : public QObject {
    Q_OBJECT
public:
    explicit FileOperations(ProgramContext context);

    // The Delete key pressed anywhere in the main window.
    void deleteKeyPressed();

    void deleteFile();
    void renameFile();
    void newFile();

private:
    bool multipleMode() const;
    // Asks first when Confirm Deletions is on; a question about one file
    // names path.
    bool confirmDeletion(int selectedCount, const QByteArray &path);
    void deleteOne(const QByteArray &path);
    // Shows the Rename dialog for one path and waits for it to close.
    void showRenameDialog(const QByteArray &path);
    // Runs step on each selected row of the list in order and deselects it
    // after; the list is not re-read on the way, so the rows stay put.
    void walkSelection(FileListView &list, const std::function<void(const QByteArray &path)> &step);

    ProgramContext context_;
    QPointer<NewFileDialog> newFileDialog_;
};

} // namespace pelkora
