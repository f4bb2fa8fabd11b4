#pragma once

#include <QByteArray>
#include <QCoreApplication>

#include <functional>
#include <memory>
#include <vector>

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
    // The files of a multiple launch, chosen when it began: the list may
    // read again while they open.
    struct Batch {
        FileListView &list;
        QByteArray directory;
        QByteArray listed;
        std::vector<QByteArray> names;
    };

    void multipleFileLaunchNow();
    // Opens the batch's files from index on, one after another, each
    // deselected once opened.
    void launchInTurn(const std::shared_ptr<const Batch> &batch, size_t index);
    // Shows the path, opens it off the window's thread, then minimises,
    // reports the shell's result and runs then.
    void launchFile(const QByteArray &path, std::function<void()> then = {});

    Parts parts_;
};

} // namespace pelkora
