#include "launcher/FileLaunch.h"

#include "launcher/LaunchSteps.h"
#include "launcher/SelectedRows.h"
#include "platform/ShellLauncher.h"
#include "state/Paths.h"
#include "ui/DirectoryListView.h"
#include "ui/FileListView.h"
#include "ui/PathPanel.h"

namespace pelkora {

void FileLaunch::launchFile(const QByteArray &path)
{
    parts_.pnlPath->setCaption(displayPath(path));
    const int result = parts_.shell.shellLaunch(path);
    parts_.steps.minimiseOnLaunch();
    parts_.steps.reportShellResult(result);
}

void FileLaunch::singleFileLaunch()
{
    const QByteArray directory = parts_.dirCurrent->path();
    if (!parts_.steps.makeDirectoryCurrent(directory)) {
        // The single launch has always carried this misspelt title.
        parts_.steps.showExclamation(executeFailure(), tr("Pelkora - Applicastion Execution"));
        return;
    }
    launchFile(joinPath(directory, parts_.fleCurrent->currentItemName()));
}

void FileLaunch::multipleFileLaunch()
{
    FileListView &list = *parts_.fleMultipleCurrent;
    const int selected = selectedRowCount(list);
    if (selected > 1
        && !parts_.steps.askYesNo(tr("Do you really wish to execute all %1 programs").arg(selected),
                                  launcherTitle()))
        return;

    const QByteArray directory = parts_.dirCurrent->path();
    // A directory that cannot be made current is reported; the files are
    // still tried by their full paths.
    if (!parts_.steps.makeDirectoryCurrent(directory))
        parts_.steps.showExclamation(executeFailure(), executionTitle());
    // The rows stay as they are while a failure's box runs the event loop.
    const FileListView::HeldReads held(list);
    for (int row = 0; row < list.count(); ++row) {
        if (isRowSelected(list, row))
            launchFile(joinPath(directory, list.name(row)));
        deselectRow(list, row);
    }
}

} // namespace pelkora
