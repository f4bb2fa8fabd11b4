#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace pelkora {

struct ProgramState;

// frmAbout: the program's name, platform, release and owner.
class AboutBox final : public QDialog {
    Q_OBJECT
public:
    AboutBox(const ProgramState &state, QWidget *parent);

    static constexpr int kClientWidthTwips = 6330;
    static constexpr int kClientHeightTwips = 2625;

    QLabel *imgRocket = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblPlatform = nullptr;
    QLabel *lblRelease = nullptr;
    QLabel *lblUser = nullptr;
    QLabel *lblCompany = nullptr;
    QPushButton *cmdOK = nullptr;
};

// Opens the About box over the main window and waits until it is closed.
void openAboutBox(const ProgramState &state, QWidget &mainWindow);

} // namespace pelkora
