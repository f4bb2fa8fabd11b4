#include "fileops/FileOperations.h"

#include "fileops/FileChanges.h"
#include "fileops/NewFileDialog.h"
#include "fileops/RenameDialog.h"
#include "platform/MessageBoxes.h"
#include "state/Options.h"
#include "state/Paths.h"
#include "state/ProgramState.h"
#include "ui/FileListView.h"

#include <QAction>
#include <QLabel>

namespace pelkora {
namespace {

MessageRequest question(const QString &text, const QString &title)
{
    return {text, title, MessageIcon::Question, MessageButtons::YesNo};
}

} // namespace

FileOperations::FileOperations(FileOperationControls controls, ProgramState &state, const Options &options,
                               MessageBoxes &messages, HelpViewer &help, Trash &trash,
                               std::function<void()> refreshFileList)
    : controls_(controls), state_(state), options_(options), messages_(messages), help_(help), trash_(trash),
      refreshFileList_(std::move(refreshFileList))
{
    connect(controls_.mnuDeleteFile, &QAction::triggered, this, &FileOperations::deleteFile);
    connect(controls_.mnuReName, &QAction::triggered, this, &FileOperations::renameFile);
    connect(controls_.mnuNewFile, &QAction::triggered, this, &FileOperations::newFile);
    showDeleteNote();
}

void FileOperations::showDeleteNote()
{
    controls_.lblDeleteNote->setText(
        options_.moveToTrash() ? tr("Press the Delete key to move the currently selected file to the Trash")
                               : tr("Press the Delete key to permanently delete the currently selected file"));
}

void FileOperations::deleteKeyPressed()
{
    deleteFile();
}

bool FileOperations::confirmDeletion(int selectedCount, const QByteArray &path, bool toTrash)
{
    if (!options_.confirmDeletions())
        return true;
    const MessageRequest ask =
        selectedCount >= 2
            ? question((toTrash ? tr("Do you really wish to move all %1 files to the Trash")
                                : tr("Do you really wish to delete all %1 files"))
                           .arg(selectedCount),
                       tr("Pelkora - File Deletion"))
            : question(toTrash ? tr("Do You Really Want to Move This File to the Trash")
                               : tr("Do You Really Want to Delete This File"),
                       displayPath(path));
    return messages_.show(ask) == MessageAnswer::Yes;
}

void FileOperations::deleteOne(const QByteArray &path, bool toTrash)
{
    if (toTrash) {
        const TrashOutcome outcome = trashFileIfAllowed(path, trash_);
        if (outcome == TrashOutcome::Trashed)
            return;
        if (outcome == TrashOutcome::Failed) {
            showDeleteFailure();
            return;
        }
        // No Trash could bring the file back: only a Yes deletes it, and No is the default.
        const MessageRequest ask{tr("This File Cannot be Moved to the Trash\n\rDo You Want to Delete It Permanently"),
                                 displayPath(path), MessageIcon::Question, MessageButtons::YesNoDefaultNo};
        if (messages_.show(ask) != MessageAnswer::Yes)
            return;
    }
    if (!deleteFileIfAllowed(path))
        showDeleteFailure();
}

void FileOperations::showDeleteFailure()
{
    messages_.show({tr("Unable to Delete the Selected File"), tr("Pelkora - File Deleteion"), MessageIcon::Exclamation,
                    MessageButtons::Ok});
}

void FileOperations::deleteFile()
{
    const bool toTrash = options_.moveToTrash();
    if (!options_.multipleSelection()) {
        if (!confirmDeletion(1, state_.currentFilePath, toTrash))
            return;
        deleteOne(state_.currentFilePath, toTrash);
        controls_.fleCurrent->refresh();
        return;
    }
    FileListView &list = *controls_.fleMultipleCurrent;
    const std::vector<QByteArray> selected = list.selectedNames();
    // One selected entry: the question names the file that Yes deletes.
    const QByteArray named =
        selected.size() == 1 ? joinPath(list.directory(), selected.front()) : state_.currentFilePath;
    if (!confirmDeletion(int(selected.size()), named, toTrash))
        return;
    walkSelection(list, [this, toTrash](const QByteArray &path) { deleteOne(path, toTrash); });
    list.refresh();
}

void FileOperations::showRenameDialog(const QByteArray &path)
{
    RenameDialog dialog(path, state_, messages_, help_, controls_.window);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.exec();
}

void FileOperations::renameFile()
{
    if (!options_.multipleSelection()) {
        showRenameDialog(state_.currentFilePath);
        controls_.fleCurrent->refresh();
        return;
    }
    FileListView &list = *controls_.fleMultipleCurrent;
    const int selected = int(list.selectedNames().size());
    if (selected >= 2) {
        const MessageRequest ask = question(tr("Do you really wish to rename all %1 files").arg(selected),
                                            tr("Pelkora - File Deletion"));
        if (messages_.show(ask) != MessageAnswer::Yes)
            return;
    }
    walkSelection(list, [this](const QByteArray &path) {
        state_.currentFilePath = path;
        showRenameDialog(path);
    });
    list.refresh();
}

void FileOperations::walkSelection(FileListView &list, const std::function<void(const QByteArray &path)> &step)
{
    QItemSelectionModel &selection = *list.selectionModel();
    // The rows stay as they are while the steps' boxes run the event loop.
    const FileListView::HeldReads held(list);
    for (int row = 0; row < list.count(); ++row) {
        const QModelIndex index = list.model()->index(row, 0);
        if (!selection.isSelected(index))
            continue;
        // The entry's own directory: the path names the file the user saw.
        step(joinPath(list.directory(), list.name(row)));
        selection.select(list.model()->index(row, 0), QItemSelectionModel::Deselect);
    }
}

void FileOperations::newFile()
{
    if (newFileDialog_) {
        newFileDialog_->raise();
        newFileDialog_->activateWindow();
        return;
    }
    newFileDialog_ = new NewFileDialog(state_, messages_, help_, refreshFileList_, controls_.window);
    newFileDialog_->setAttribute(Qt::WA_DeleteOnClose);
    newFileDialog_->show();
}

} // namespace pelkora
