#pragma once

#include "launcher/EditorLaunch.h"
#include "launcher/FileLaunch.h"
#include "launcher/LaunchSteps.h"
#include "launcher/StoredPrograms.h"

#include <QObject>

#include <functional>

class QAction;
class QListView;
class QPushButton;
class QWidget;

namespace pelkora {

class CommandQueue;
class CommandRunner;
class CurrentDirectory;
class FileCalls;
class DirectoryListView;
class FileListView;
class HelpViewer;
class MessageBoxes;
class Options;
class PathPanel;
class ShellLauncher;
struct ProgramState;

// Opening files through the shell, the stored programs and the editor, wired
// to the main window's lists, buttons and File menu.
class Launcher final : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget *mainWindow;  // minimised on launch
        DirectoryListView *dirCurrent;
        FileListView *fleCurrent;
        FileListView *fleMultipleCurrent;
        QListView *lstSelection;
        PathPanel *pnlPath;
        QPushButton *cmdAdd;
        QPushButton *cmdEdit;
        QPushButton *cmdClear;
        QAction *mnuExecute;  // File > Execute
        QAction *mnuEdit;     // File > Edit
        ProgramState &state;
        const Options &options;
        MessageBoxes &messages;
        ShellLauncher &shell;
        CommandRunner &commands;
        HelpViewer &help;
        CurrentDirectory &currentDirectory;
        FileCalls &files;
        CommandQueue &queue;  // the launches' order and their disk steps
        // Shows a file in the preview pane again, after its editor started.
        std::function<void(const QByteArray &path)> showPreview;
    };

    explicit Launcher(Parts parts);

    // Sorts the stored programs by launch count and shows their descriptions.
    void sortSelectionList();

    // File > Execute: the stored programs after a click on their list, else
    // the file list in use.
    void execute();
    // File > Edit: the editor for the file list in use, as the right button.
    void edit();

    EditorLaunch &editorLaunch() { return editorLaunch_; }

protected:
    // Keeps the double-clicks of other buttons than the left one from the
    // stored-program list.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListView *lstSelection_;
    const ProgramState &state_;
    const Options &options_;
    LaunchSteps steps_;
    FileLaunch fileLaunch_;
    StoredPrograms storedPrograms_;
    EditorLaunch editorLaunch_;
};

} // namespace pelkora
