/*
 * Carries a menu action or key press through to the disk and back to the file list. Delete and
 * rename wait their turn in the command queue, then read the options to choose between the
 * single-selection list and a walk over the multiple-selection list. Steps are written as
 * continuations: each is handed a next function and runs it when finished, which moves a walk on
 * to the following file. A disk step's outer function works off the window's thread; the function
 * it returns shows messages and goes on from there.
 */
#include "fileops/FileOperations.h"

#include "fileops/FileChanges.h"
#include "fileops/NewFileDialog.h"
#include "fileops/RenameDialog.h"
#include "platform/MessageBoxes.h"
#include "state/Options.h"
#include "state/Paths.h"
#include "state/ProgramState.h"
#include "ui/CommandQueue.h"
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

// The options are kept by reference, so they must outlive this object. Nothing here watches them:
// after the Trash option changes, showDeleteNote has to be called again.
FileOperations::FileOperations(FileOperationControls controls, FileOperationServices services,
                               const Options &options, std::function<void()> refreshFileList)
    : controls_(controls), services_(services), options_(options), refreshFileList_(std::move(refreshFileList))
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

// Returns true without asking when confirmations are off. From two files up the question gives the
// count under a fixed title; below that the path is the title.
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
    return services_.messages.show(ask) == MessageAnswer::Yes;
}

void FileOperations::deleteOne(const QByteArray &path, bool toTrash, std::function<void()> next)
{
    if (!toTrash) {
        removeOne(path, std::move(next));
        return;
    }
    // The outer function uses only files, trash and its own copy of path; this is captured for the
    // returned function, which shows the messages. The copy is needed because the caller's
    // reference may be gone by the time the step runs.
    services_.commands.diskStep([&files = services_.files, &trash = services_.trash, path, this,
                                 next = std::move(next)](const StillWanted &stillWanted) -> CommandQueue::Apply {
        const TrashOutcome outcome = trashFileIfAllowed(files, trash, path, stillWanted);
        return [outcome, path, this, next] {
            if (outcome == TrashOutcome::NoTrash) {
                // No Trash could bring the file back: only a Yes deletes it, and No is the default.
                const MessageRequest ask{
                    tr("This File Cannot be Moved to the Trash\n\rDo You Want to Delete It Permanently"),
                    displayPath(path), MessageIcon::Question, MessageButtons::YesNoDefaultNo};
                if (services_.messages.show(ask) == MessageAnswer::Yes) {
                    removeOne(path, next);
                    // removeOne now runs next when it is done. Without this return next would run
                    // twice for one path, and a walk would go over the remaining files twice.
                    return;
                }
            } else if (outcome == TrashOutcome::Failed) {
                showDeleteFailure();
            }
            next();
        };
    });
}

void FileOperations::removeOne(const QByteArray &path, std::function<void()> next)
{
    services_.commands.diskStep([&files = services_.files, path, this,
                                 next = std::move(next)](const StillWanted &stillWanted) -> CommandQueue::Apply {
        // False stands alike for a path the rules refuse and for a failed unlink, so the message
        // gives no reason. Either way next runs, and one failure does not stop a walk.
        const bool deleted = deleteFileIfAllowed(files, path, stillWanted);
        return [deleted, this, next] {
            if (!deleted)
                showDeleteFailure();
            next();
        };
    });
}

void FileOperations::showDeleteFailure()
{
    // "Deleteion" is how this box has always been titled, apart from the
    // question's "Deletion": users and scripts know it by that title.
    services_.messages.show({tr("Unable to Delete the Selected File"), tr("Pelkora - File Deleteion"),
                             MessageIcon::Exclamation, MessageButtons::Ok});
}

void FileOperations::deleteFile()
{
    services_.commands.run([this] { deleteNow(); });
}

void FileOperations::deleteNow()
{
    // Read once, so the question and every file of the walk get the same treatment even if the
    // option changes while a disk step is pending.
    const bool toTrash = options_.moveToTrash();
    if (!options_.multipleSelection()) {
        if (!confirmDeletion(1, services_.state.currentFilePath, toTrash))
            return;
        deleteOne(services_.state.currentFilePath, toTrash, [list = controls_.fleCurrent] { list->refresh(); });
        return;
    }
    FileListView &list = *controls_.fleMultipleCurrent;
    const std::vector<QByteArray> selected = list.selectedNames();
    // One selected entry: the question names the file that Yes deletes.
    const QByteArray named =
        selected.size() == 1 ? joinPath(list.directory(), selected.front()) : services_.state.currentFilePath;
    if (!confirmDeletion(int(selected.size()), named, toTrash))
        return;
    walkSelection(
        list,
        [this, toTrash](const QByteArray &path, std::function<void()> next) {
            deleteOne(path, toTrash, std::move(next));
        },
        [&list] { list.refresh(); });
}

void FileOperations::showRenameDialog(const QByteArray &path)
{
    RenameDialog dialog(path, services_, controls_.window);
    // Set before exec, which would otherwise make the dialog modal to the whole application. exec
    // returns only once the dialog has closed, so callers can go straight on to the next file.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.exec();
}

void FileOperations::renameFile()
{
    services_.commands.run([this] { renameNow(); });
}

void FileOperations::renameNow()
{
    if (!options_.multipleSelection()) {
        showRenameDialog(services_.state.currentFilePath);
        controls_.fleCurrent->refresh();
        return;
    }
    FileListView &list = *controls_.fleMultipleCurrent;
    const int selected = int(list.selectedNames().size());
    // One selected file needs no question, since its dialog can still be cancelled. With none
    // selected the walk goes straight to the refresh.
    if (selected >= 2) {
        const MessageRequest ask = question(tr("Do you really wish to rename all %1 files").arg(selected),
                                            tr("Pelkora - File Deletion"));
        if (services_.messages.show(ask) != MessageAnswer::Yes)
            return;
    }
    walkSelection(
        list,
        [this](const QByteArray &path, const std::function<void()> &next) {
            // The current path follows the walk, and after the last dialog it stays on the last
            // file visited.
            services_.state.currentFilePath = path;
            showRenameDialog(path);
            next();
        },
        [&list] { list.refresh(); });
}

void FileOperations::walkSelection(FileListView &list, WalkStep step, std::function<void()> done)
{
    // The entry's own directory: the path names the file the user saw.
    walkFrom(list, list.directory(), std::make_shared<std::vector<QByteArray>>(list.selectedNames()), 0,
             std::move(step), std::move(done));
}

// Handles the name at index and leaves the rest to the next function it passes to step. With two
// names, index 0 and 1 each get a step, and index 2 reaches the size and runs done. A step must
// therefore run next exactly once: if it never does, the walk stops there and done is not run.
void FileOperations::walkFrom(FileListView &list, QByteArray directory,
                              std::shared_ptr<std::vector<QByteArray>> names, size_t index, WalkStep step,
                              std::function<void()> done)
{
    if (index >= names->size()) {
        done();
        return;
    }
    const QByteArray name = (*names)[index];
    const QByteArray path = joinPath(directory, name);
    // Captured by value because walkFrom may have returned long before a disk step runs this; the
    // names are shared rather than copied for each file. The list is held by reference and must
    // outlive the walk.
    step(path, [this, &list, directory, names, index, step, done, name] {
        list.deselectName(directory, name);
        walkFrom(list, directory, names, index + 1, step, done);
    });
}

void FileOperations::newFile()
{
    // One New File dialog at a time: a second request brings the open one forward. The dialog
    // deletes itself on closing, which sets the QPointer to null, so the next request builds a new
    // one. It is shown without waiting and queues its own command later.
    if (newFileDialog_) {
        newFileDialog_->raise();
        newFileDialog_->activateWindow();
        return;
    }
    newFileDialog_ = new NewFileDialog(services_, refreshFileList_, controls_.window);
    newFileDialog_->setAttribute(Qt::WA_DeleteOnClose);
    newFileDialog_->show();
}

} // namespace pelkora
