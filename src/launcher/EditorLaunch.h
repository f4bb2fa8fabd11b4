#pragma once

#include <QByteArray>
#include <QCoreApplication>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pelkora {

class CommandRunner;
class DirectoryListView;
class FileListView;
class LaunchSteps;
class Options;
struct ProgramState;

// Opening files in the editor named in the Preferences window, each as a
// command of the queue.
class EditorLaunch {
    Q_DECLARE_TR_FUNCTIONS(EditorLaunch)

public:
    struct Parts {
        DirectoryListView *dirCurrent;
        FileListView *fleMultipleCurrent;
        const ProgramState &state;  // the current file path
        const Options &options;     // the editor
        CommandRunner &commands;
        const LaunchSteps &steps;
        // Shows a file in the preview pane again, as it reads now.
        std::function<void(const QByteArray &path)> showPreview;
    };

    explicit EditorLaunch(Parts parts) : parts_(std::move(parts)) {}

    // The right button on fleCurrent: opens the current file path, asking
    // first when the file is read-only.
    void singleFileEditor();
    // The right button on fleMultipleCurrent: opens every selected file in
    // its own editor, after one question when there are several; the first
    // that fails ends the run.
    void multipleFileEditor();

private:
    void multipleFileEditorNow();
    // Starts the editor on each path from index on, one after another,
    // until one fails.
    void editInTurn(const std::shared_ptr<const std::vector<QByteArray>> &paths, size_t index);
    // Starts the editor on the path off the window's thread, then tells then
    // whether it started.
    void startEditor(const QByteArray &path, std::function<void(bool started)> then);
    void showEditorFailure();

    Parts parts_;
};

} // namespace pelkora
