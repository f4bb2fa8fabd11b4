#include "launcher/FileLaunch.h"

#include "launcher/LaunchSteps.h"
#include "launcher/SelectedRows.h"
#include "platform/ShellLauncher.h"
#include "state/Paths.h"
#include "ui/DirectoryListView.h"
#include "ui/FileListView.h"
#include "ui/PathPanel.h"

namespace pelkora {

void FileLaunch::launchFile(const QByteArray &path, std::function<void()> then)
{
    parts_.pnlPath->setCaption(displayPath(path));
    parts_.steps.shellLaunchStep(parts_.shell, path, std::move(then));
}

void FileLaunch::launchInTurn(const std::shared_ptr<const Batch> &batch, size_t index)
{
    if (index == batch->names.size())
        return;
    launchFile(joinPath(batch->directory, batch->names[index]), [this, batch, index] {
        batch->list.deselectName(batch->listed, batch->names[index]);
        launchInTurn(batch, index + 1);
    });
}

void FileLaunch::singleFileLaunch()
{
    parts_.steps.runCommand([this] {
        const QByteArray directory = parts_.dirCurrent->path();
        // The file double-clicked, whatever the user chooses while the
        // directory is being made current.
        const QByteArray path = joinPath(directory, parts_.fleCurrent->currentItemName());
        parts_.steps.makeDirectoryCurrent(directory, [this, path](bool made) {
            if (!made) {
                // The single launch has always carried this misspelt title.
                parts_.steps.showExclamation(executeFailure(), tr("Pelkora - Applicastion Execution"));
                return;
            }
            launchFile(path);
        });
    });
}

void FileLaunch::multipleFileLaunch()
{
    parts_.steps.runCommand([this] { multipleFileLaunchNow(); });
}

void FileLaunch::multipleFileLaunchNow()
{
    FileListView &list = *parts_.fleMultipleCurrent;
    const int selected = selectedRowCount(list);
    if (selected > 1
        && !parts_.steps.askYesNo(tr("Do you really wish to execute all %1 programs").arg(selected),
                                  launcherTitle()))
        return;

    const QByteArray directory = parts_.dirCurrent->path();
    // The files chosen when the run began: the list may read again while the
    // directory is being made current.
    const QByteArray listed = list.directory();
    parts_.steps.makeDirectoryCurrent(directory, [this, &list, directory, listed, names = list.selectedNames()](bool made) {
        // A directory that cannot be made current is reported; the files are
        // still tried by their full paths.
        if (!made)
            parts_.steps.showExclamation(executeFailure(), executionTitle());
        launchInTurn(std::make_shared<const Batch>(Batch{list, directory, listed, names}), 0);
    });
}

} // namespace pelkora
