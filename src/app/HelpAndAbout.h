#pragma once

#include <QIcon>
#include <QObject>

namespace pelkora {

class HelpViewer;
class MainWindow;
struct ProgramState;

// The main window's Help menu and Help button, the About box, and the
// program's icon.
class HelpAndAbout final : public QObject {
    Q_OBJECT
public:
    // Every window of the program carries windowIcon.
    HelpAndAbout(MainWindow &main, ProgramState &state, HelpViewer &help, const QIcon &windowIcon);

private:
    MainWindow &main_;
    ProgramState &state_;
    HelpViewer &help_;
};

} // namespace pelkora
