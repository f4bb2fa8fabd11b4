#include "launcher/FileLaunch.h"

#include "app/MainWindow.h"
#include "ui/DirectoryListView.h"
#include "ui/FileListView.h"
#include "ui/PathPanel.h"
#include "state/Paths.h"
#include "launcher/LaunchSteps.h"
#include "platform/ShellLauncher.h"

namespace pelkora {

void FileLaunch::launchFile(const QByteArray &path)
{
    MainWindow &main = context_.main;
    main.pnlPath->setCaption(displayPath(path));
    const int result = context_.services.shell.shellLaunch(path);
    minimiseOnLaunch(main);
    reportShellResult(context_, result);
}

void FileLaunch::singleFileLaunch()
{
    MainWindow &main = context_.main;
    const QByteArray directory = main.dirCurrent->path();
    if (!makeDirectoryCurrent(directory)) {
        // The single launch has always carried this misspelt title.
        showExclamation(context_, kExecuteFailure, QStringLiteral("Pelkora - Applicastion Execution"));
        return;
    }
    launchFile(joinPath(directory, main.fleCurrent->currentItemName()));
}

void FileLaunch::multipleFileLaunch()
{
    MainWindow &main = context_.main;
    FileListView &list = *main.fleMultipleCurrent;
    const int selected = selectedRowCount(list);
    if (selected > 1
        && !askYesNo(context_, QStringLiteral("Do you really wish to execute all %1 programs").arg(selected),
                     kLauncherTitle))
        return;

    const QByteArray directory = main.dirCurrent->path();
    // A directory that cannot be made current is reported; the files are
    // still tried by their full paths.
    if (!makeDirectoryCurrent(directory))
        showExclamation(context_, kExecuteFailure, kExecutionTitle);
    for (int row = 0; row < list.count(); ++row) {
        if (isRowSelected(list, row))
            launchFile(joinPath(directory, list.name(row)));
        deselectRow(list, row);
    }
}

} // namespace pelkora
