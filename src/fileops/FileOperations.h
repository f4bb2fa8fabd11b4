#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QLabel;
class QWidget;

namespace pelkora {

class FileListView;
class HelpViewer;
class MessageBoxes;
class NewFileDialog;
class Options;
class Trash;
struct ProgramState;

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
// key), Rename File and New File, on the file list in use.
class FileOperations final : public QObject {
    Q_OBJECT
public:
    // refreshFileList re-reads the file list in use, after a new file.
    FileOperations(FileOperationControls controls, ProgramState &state, const Options &options,
                   MessageBoxes &messages, HelpViewer &help, Trash &trash, std::function<void()> refreshFileList);

    // The Delete key pressed anywhere in the main window.
    void deleteKeyPressed();

    void deleteFile();
    // Makes the hint under the options say what Delete does now: delete
    // for good or move to the Trash.
    void showDeleteNote();
    void renameFile();
    void newFile();

private:
    // Asks first when Confirm Deletions is on; a question about one file
    // names path.
    bool confirmDeletion(int selectedCount, const QByteArray &path, bool toTrash);
    // Deletes the file, or moves it to the Trash; a file whose volume has no
    // Trash is deleted for good only when the user says so.
    void deleteOne(const QByteArray &path, bool toTrash);
    void showDeleteFailure();
    // Shows the Rename dialog for one path and waits for it to close.
    void showRenameDialog(const QByteArray &path);
    // Runs step on each selected row of the list in order and deselects it
    // after; the list is not re-read on the way, so the rows stay put.
    void walkSelection(FileListView &list, const std::function<void(const QByteArray &path)> &step);

    FileOperationControls controls_;
    ProgramState &state_;
    const Options &options_;
    MessageBoxes &messages_;
    HelpViewer &help_;
    Trash &trash_;
    std::function<void()> refreshFileList_;
    QPointer<NewFileDialog> newFileDialog_;
};

} // namespace pelkora
