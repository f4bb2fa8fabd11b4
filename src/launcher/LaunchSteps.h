#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace pelkora {

class CurrentDirectory;
class MessageBoxes;
class Options;

// Titles and texts the launch actions share.
QString launcherTitle();
QString executionTitle();
QString executeFailure();

// The steps every launch shares: the main window minimised and brought back,
// the boxes it shows, the directory a program starts in.
class LaunchSteps {
public:
    struct Parts {
        QWidget *mainWindow;
        const Options &options;  // Minimise on Launch
        MessageBoxes &messages;
        CurrentDirectory &currentDirectory;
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

    // Makes a directory the process's current directory; false when it cannot.
    bool makeDirectoryCurrent(const QByteArray &directory) const;
    QByteArray currentDirectory() const;

private:
    Parts parts_;
};

} // namespace pelkora
