#pragma once

#include <QObject>

namespace pelkora {

class HelpViewer;
class MainWindow;
struct ProgramIcons;
struct ProgramState;

// The main window's Help menu and Help button, the About box, and the
// program's icon.
class HelpAndAbout final : public QObject {
    Q_OBJECT
public:
    // Every window of the program carries the program's icon, whole once
    // the main window has first painted.
    HelpAndAbout(MainWindow &main, ProgramState &state, HelpViewer &help, const ProgramIcons &icons);

private:
    MainWindow &main_;
    ProgramState &state_;
    HelpViewer &help_;
};

} // namespace pelkora
