#pragma once

#include "prefs/PreferenceSnapshot.h"
#include "ui/OptionBinding.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QWidget;

namespace pelkora {

class HelpViewer;
class PreferencesWindow;
struct ProgramState;

// Opening the Preferences window, and its OK, Cancel and Help.
class PreferencesDialog final : public QObject {
    Q_OBJECT
public:
    struct Parts {
        PreferencesWindow &window;
        QWidget &mainWindow;  // the window it shows over, whose caption OK sets
        QAction *mnuPreferences;
        ProgramState &state;
        HelpViewer &help;
        // The options' Preferences controls, in the order Cancel puts them back.
        std::vector<OptionBinding> restored;
        // Opens the File Types dialog over the given window.
        std::function<void(QWidget &parent)> openFileTypes;
        // Makes a pattern text the file list's and the Preferences' copy; false when refused.
        std::function<bool(const QString &text, bool saveFileTypes)> applyFileTypes;
    };

    explicit PreferencesDialog(Parts parts);

    // Shows the window modally over the main window until OK or Cancel.
    void open();
    void ok();
    // Puts every control back to the restore point; also the close box and Esc.
    void cancel();
    void help();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PreferenceSnapshot snapshot() const;

    Parts parts_;
    PreferenceSnapshot snapshot_;
};

} // namespace pelkora
