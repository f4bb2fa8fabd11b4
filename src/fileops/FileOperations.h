#pragma once

#include "fileops/FileOperationServices.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QWidget;

namespace pelkora {

class FileListView;
class NewFileDialog;
class Options;

// The main window's controls the file operations answer and act on.
struct FileOperationControls {
    QWidget *window = nullptr;  // the dialogs' owner
    QAction *mnuDeleteFile = nullptr;
    QAction *mnuReName = nullptr;
    QAction *mnuNewFile = nullptr;
    QLabel *lblDeleteNote = nullptr;  // says what Delete does
    FileListView *fleCurrent = nullptr;
    FileListView *fleMultipleCurrent = nullptr;
};

// Deleting, renaming and creating files: File > Delete File (and the Delete
// key), Rename File and New File, on the file list in use. Each runs as a
// command of the queue, its changes of the disk off the window's thread.
class FileOperations final : public QObject {
    Q_OBJECT
public:
    // refreshFileList re-reads the file list in use, after a new file.
    FileOperations(FileOperationControls controls, FileOperationServices services, const Options &options,
                   std::function<void()> refreshFileList);

    // The Delete key pressed anywhere in the main window.
    void deleteKeyPressed();

    void deleteFile();
    // Makes the hint under the options say what Delete does now: delete
    // for good or move to the Trash.
    void showDeleteNote();
    void renameFile();
    void newFile();

private:
    // What a walk does for one path; it runs next once done.
    using WalkStep = std::function<void(const QByteArray &path, std::function<void()> next)>;

    void deleteNow();
    void renameNow();
    // Asks first when Confirm Deletions is on; a question about one file
    // names path.
    bool confirmDeletion(int selectedCount, const QByteArray &path, bool toTrash);
    // Deletes the file, or moves it to the Trash, off the window's thread; a
    // file whose volume has no Trash is deleted for good only when the user
    // says so. Reports a failure, then runs next.
    void deleteOne(const QByteArray &path, bool toTrash, std::function<void()> next);
    // Deletes the file for good off the window's thread, then runs next.
    void removeOne(const QByteArray &path, std::function<void()> next);
    void showDeleteFailure();
    // Shows the Rename dialog for one path and waits for it to close.
    void showRenameDialog(const QByteArray &path);
    // Runs step on each name selected when the walk begins, in list order,
    // and deselects it after, then runs done. The names are taken at the
    // start, so the list may read again while a step waits for the disk.
    void walkSelection(FileListView &list, WalkStep step, std::function<void()> done);
    void walkFrom(FileListView &list, QByteArray directory, std::shared_ptr<std::vector<QByteArray>> names,
                  size_t index, WalkStep step, std::function<void()> done);

    FileOperationControls controls_;
    FileOperationServices services_;
    const Options &options_;
    std::function<void()> refreshFileList_;
    QPointer<NewFileDialog> newFileDialog_;
};

} // namespace pelkora
