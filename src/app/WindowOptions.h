#pragma once

#include "state/Options.h"

namespace pelkora {

class MainWindow;
class PreferencesWindow;

// The options as the two windows' controls hold them: the main window's box
// where it has one, else the Preferences control.
class WindowOptions final : public Options {
public:
    WindowOptions(const MainWindow &main, const PreferencesWindow &preferences)
        : main_(main), preferences_(preferences)
    {
    }

    bool multipleSelection() const override;
    bool highBitFilter() const override;
    bool confirmDeletions() const override;
    bool moveToTrash() const override;
    bool minimiseOnLaunch() const override;
    bool displayExecutableFiles() const override;
    FileDisplayOptions fileDisplay() const override;
    QString fileEditor() const override;
    QString fileTypes() const override;

private:
    const MainWindow &main_;
    const PreferencesWindow &preferences_;
};

} // namespace pelkora
