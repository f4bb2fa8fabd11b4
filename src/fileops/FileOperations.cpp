#include "fileops/FileOperations.h"

#include "app/MainWindow.h"
#include "state/ProgramState.h"
#include "browser/Browser.h"
#include "ui/FileListView.h"
#include "state/Paths.h"
#include "fileops/FileChanges.h"
#include "fileops/NewFileDialog.h"
#include "fileops/RenameDialog.h"
#include "platform/MessageBoxes.h"
#include "prefs/PreferencesWindow.h"

#include <QAction>
#include <QCheckBox>

namespace pelkora {
namespace {

MessageRequest question(const QString &text, const QString &title)
{
    return {text, title, MessageIcon::Question, MessageButtons::YesNo};
}

} // namespace

FileOperations::FileOperations(ProgramContext context) : context_(context)
{
    connect(context_.main.mnuDeleteFile, &QAction::triggered, this, &FileOperations::deleteFile);
    connect(context_.main.mnuReName, &QAction::triggered, this, &FileOperations::renameFile);
    connect(context_.main.mnuNewFile, &QAction::triggered, this, &FileOperations::newFile);
}

void FileOperations::deleteKeyPressed()
{
    deleteFile();
}

bool FileOperations::multipleMode() const
{
    return context_.preferences.chkMultiSelect->isChecked();
}

bool FileOperations::confirmDeletion(int selectedCount, const QByteArray &path)
{
    if (!context_.main.chkDeletions->isChecked())
        return true;
    const MessageRequest ask =
        selectedCount >= 2
            ? question(QStringLiteral("Do you really wish to delete all %1 files").arg(selectedCount),
                       QStringLiteral("Pelkora - File Deletion"))
            : question(QStringLiteral("Do You Really Want to Delete This File"),
                       displayPath(path));
    return context_.services.messages.show(ask) == MessageAnswer::Yes;
}

void FileOperations::deleteOne(const QByteArray &path)
{
    if (!deleteFileIfAllowed(path)) {
        context_.services.messages.show({QStringLiteral("Unable to Delete the Selected File"),
                                         QStringLiteral("Pelkora - File Deleteion"), MessageIcon::Exclamation,
                                         MessageButtons::Ok});
    }
}

void FileOperations::deleteFile()
{
    if (!multipleMode()) {
        if (!confirmDeletion(1, context_.state.currentFilePath))
            return;
        deleteOne(context_.state.currentFilePath);
        context_.main.fleCurrent->refresh();
        return;
    }
    FileListView &list = *context_.main.fleMultipleCurrent;
    const std::vector<QByteArray> selected = list.selectedNames();
    // One selected entry: the question names the file that Yes deletes.
    const QByteArray named =
        selected.size() == 1 ? joinPath(list.directory(), selected.front()) : context_.state.currentFilePath;
    if (!confirmDeletion(int(selected.size()), named))
        return;
    walkSelection(list, [this](const QByteArray &path) { deleteOne(path); });
    list.refresh();
}

void FileOperations::showRenameDialog(const QByteArray &path)
{
    RenameDialog dialog(path, context_, &context_.main);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.exec();
}

void FileOperations::renameFile()
{
    if (!multipleMode()) {
        showRenameDialog(context_.state.currentFilePath);
        context_.main.fleCurrent->refresh();
        return;
    }
    FileListView &list = *context_.main.fleMultipleCurrent;
    const int selected = int(list.selectedNames().size());
    if (selected >= 2) {
        const MessageRequest ask = question(QStringLiteral("Do you really wish to rename all %1 files").arg(selected),
                                            QStringLiteral("Pelkora - File Deletion"));
        if (context_.services.messages.show(ask) != MessageAnswer::Yes)
            return;
    }
    walkSelection(list, [this](const QByteArray &path) {
        context_.state.currentFilePath = path;
        showRenameDialog(path);
    });
    list.refresh();
}

void FileOperations::walkSelection(FileListView &list, const std::function<void(const QByteArray &path)> &step)
{
    QItemSelectionModel &selection = *list.selectionModel();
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
    newFileDialog_ = new NewFileDialog(context_, &context_.main);
    newFileDialog_->setAttribute(Qt::WA_DeleteOnClose);
    newFileDialog_->show();
}

} // namespace pelkora
