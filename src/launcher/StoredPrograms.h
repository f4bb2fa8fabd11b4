#pragma once

#include "state/SelectionList.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <vector>

class QListView;

namespace pelkora {

class CommandRunner;
class FileListView;
class HelpViewer;
class LaunchSteps;
class MessageBoxes;
class PathPanel;
class ShellLauncher;
struct ProgramState;

// The stored programs, shown by lstSelection: click, Add, Edit, Clear, the
// sort and the launch of the selected entries.
class StoredPrograms final : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QListView *lstSelection;
        FileListView *fleMultipleCurrent;
        PathPanel *pnlPath;
        // The stored programs, the list clicked last and the current file path.
        ProgramState &state;
        ShellLauncher &shell;
        CommandRunner &commands;
        MessageBoxes &messages;
        HelpViewer &help;
        const LaunchSteps &steps;
    };

    // Shows the stored programs in lstSelection.
    explicit StoredPrograms(Parts parts);

    // A click on lstSelection, or its current item moved.
    void click();
    void add();
    // Files dropped on lstSelection: appended as Add appends, up to the limit.
    void addDropped(const std::vector<QByteArray> &paths);
    // One dialog for every selected entry in list order, each row unselected
    // once its dialog closes; then the sort.
    void edit();
    void clear();
    // Launches every selected entry in list order, then sorts; a command of
    // the queue.
    void launch();
    // Sorts the entries by launch count; the rows show the new order.
    void sortSelectionList();

private:
    // Appends a path as a new selected entry; an empty path is skipped.
    void append(const QByteArray &path);
    void showFullMessage();
    // Launches the selected entries from row on, each after the one before
    // has made its directory current, then sorts.
    void launchFrom(int row);
    // Launches one entry, then runs next.
    void launchEntry(int index, const std::function<void()> &next);
    // Opens or starts the entry once its directory is current.
    // Starts the entry off the window's thread, reports how it went, then
    // runs next.
    void startEntry(const SelectionEntry &entry, const std::function<void()> &next);
    void launchFailed();
    SelectionList &entries();

    Parts parts_;
    bool removing_ = false;  // a current row moved by Clear is no click
};

} // namespace pelkora
