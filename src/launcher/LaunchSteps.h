#pragma once

#include "ui/CommandQueue.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

namespace pelkora {

class CurrentDirectory;
class FileCalls;
class MessageBoxes;
class Options;
class ShellLauncher;

// Titles and texts the launch actions share.
QString launcherTitle();
QString executionTitle();
QString executeFailure();

// The steps every launch shares: the main window minimised and brought back,
// the boxes it shows, the directory a program starts in. Each launch runs as
// a command of the queue; its steps on the disk run off the window's thread.
class LaunchSteps {
public:
    struct Parts {
        QWidget *mainWindow;
        const Options &options;  // Minimise on Launch
        MessageBoxes &messages;
        CurrentDirectory &currentDirectory;
        FileCalls &files;
        CommandQueue &queue;
    };

    explicit LaunchSteps(Parts parts) : parts_(parts) {}

    // Minimises the main window when Minimise on Launch is checked.
    void minimiseOnLaunch() const;
    void restoreMainWindow() const;

    // Shows an OK box with the exclamation icon.
    void showExclamation(const QString &text, const QString &title) const;
    // Asks a Yes/No question with the question icon; true on Yes.
    bool askYesNo(const QString &text, const QString &title) const;

    // Reports a shell result the way every launch does: above 32 nothing, 31
    // "no application" (and the window back to normal), anything else as an
    // error code, with the window left as it is.
    void reportShellResult(int result) const;
    // Opens path through the shell off the window's thread, then minimises,
    // reports the shell's result and runs then.
    void shellLaunchStep(ShellLauncher &shell, const QByteArray &path, std::function<void()> then) const;

    // Runs a launch now, or once the commands before it have ended.
    void runCommand(std::function<void()> command) const;
    // Makes a directory the process's current directory off the window's
    // thread, then tells then whether it could.
    void makeDirectoryCurrent(const QByteArray &directory, std::function<void(bool made)> then) const;
    // Reads off the window's thread whether the file is read-only, then
    // tells then; a file whose status cannot be read is not.
    void checkReadOnly(const QByteArray &path, std::function<void(bool readOnly)> then) const;
    QByteArray currentDirectory() const;
    // Runs launch off the window's thread, as starting a program reads the
    // file or program it starts, then tells then what it gave. Nothing
    // starts once the user has quit.
    template <typename Launch, typename Then>
    void launchStep(Launch launch, Then then) const
    {
        parts_.queue.diskStep([launch = std::move(launch), then = std::move(then)](
                                  const CommandQueue::StillWanted &stillWanted) -> CommandQueue::Apply {
            if (!stillWanted())
                return [] {};
            return [then, result = launch()] { then(result); };
        });
    }

private:
    Parts parts_;
};

} // namespace pelkora
