#pragma once

#include "platform/HandOver.h"
#include "platform/Services.h"
#include "state/ProgramState.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>

namespace pelkora {

class Configuration;
class Browser;
class CommandQueue;
struct FileTypesDialogPlaces;
class OptionBindings;
class OptionMirroring;
class PreferencesDialog;
class ScreenLayouts;
class TitleClock;
class FileOperations;
class HelpAndAbout;
class IconThemeIndexes;
class Launcher;
class KeyPreview;
class LaterStarts;
class SessionChannel;
class MainWindow;
class PreferencesWindow;
class ProgramIconRead;
class WindowOptions;

// The running program: its two lasting windows, the shared values and the
// subsystems wired to them, from start-up to the one way out.
class Program {
public:
    // endProgram is run once, by quitProgram; it ends the process and does
    // not return.
    // startChoice names a file of the start directory to choose and show.
    Program(Services services, QByteArray startDirectory, std::function<void()> endProgram,
            QByteArray startChoice = {});
    ~Program();

    // Runs the start-up steps and shows the main window.
    void startUp();
    // Saves when asked to, then ends the program (it does not return).
    void quitProgram();
    void clockTick();
    // Later starts' folders reach this window from now on (before startUp
    // too: they wait until the window is shown).
    void listenForLaterStarts(SessionChannel &channel);

    MainWindow &mainWindow() { return *main_; }
    PreferencesWindow &preferences() { return *preferences_; }
    ProgramState &state() { return state_; }
    Browser &browser() { return *browser_; }
    TitleClock &titleClock() { return *titleClock_; }
    ScreenLayouts &layouts() { return *layouts_; }
    const OptionBindings &optionBindings() const { return *optionBindings_; }
    Launcher &launcher() { return *launcher_; }
    bool ended() const { return ended_; }

private:
    void connectMainWindow();
    void createPreferencesDialog();
    FileTypesDialogPlaces fileTypesPlaces();
    void readConfiguration();
    void readOwnerNames();
    void applyScreenSizeFromMarks();

    Services services_;
    QByteArray startDirectory_;
    QByteArray startChoice_;
    std::function<void()> endProgram_;
    ProgramState state_;
    // The order of the commands, and their disk steps off the window's thread.
    std::unique_ptr<CommandQueue> commands_;
    // Read while the main window is built.
    std::unique_ptr<IconThemeIndexes> iconThemeIndexes_;
    // Decoded while the main window is built.
    std::unique_ptr<ProgramIconRead> iconRead_;
    std::unique_ptr<MainWindow> main_;
    PreferencesWindow *preferences_ = nullptr;  // a child of the main window, which owns it
    std::unique_ptr<WindowOptions> options_;
    std::unique_ptr<Browser> browser_;
    std::unique_ptr<OptionBindings> optionBindings_;
    std::unique_ptr<OptionMirroring> optionMirroring_;
    std::unique_ptr<PreferencesDialog> preferencesDialog_;
    std::unique_ptr<TitleClock> titleClock_;
    std::unique_ptr<ScreenLayouts> layouts_;
    std::unique_ptr<HelpAndAbout> helpAndAbout_;
    std::unique_ptr<Launcher> launcher_;
    std::unique_ptr<Configuration> configuration_;
    std::unique_ptr<FileOperations> fileOperations_;
    std::unique_ptr<KeyPreview> keyPreview_;
    std::unique_ptr<LaterStarts> laterStarts_;
    std::optional<HandOver> earlyHandOver_;  // came during the start-up
    bool ended_ = false;
};

} // namespace pelkora
