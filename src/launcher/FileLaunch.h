#pragma once

#include <QByteArray>
#include <QCoreApplication>

namespace pelkora {

class DirectoryListView;
class FileListView;
class LaunchSteps;
class PathPanel;
class ShellLauncher;

// Opening the files of the two file lists through the shell.
class FileLaunch {
    Q_DECLARE_TR_FUNCTIONS(FileLaunch)

public:
    struct Parts {
        DirectoryListView *dirCurrent;
        FileListView *fleCurrent;
        FileListView *fleMultipleCurrent;
        PathPanel *pnlPath;
        ShellLauncher &shell;
        const LaunchSteps &steps;
    };

    explicit FileLaunch(Parts parts) : parts_(parts) {}

    // A double-click on fleCurrent: its file, from the directory list's path.
    void singleFileLaunch();
    // A double-click on fleMultipleCurrent: every selected file in list order,
    // after one question when there are several; nothing stays selected.
    void multipleFileLaunch();

private:
    void multipleFileLaunchNow();
    // Shows the path, opens it, minimises and reports the shell's result.
    void launchFile(const QByteArray &path);

    Parts parts_;
};

} // namespace pelkora
