#pragma once

#include "app/OuterWindowSize.h"

#include <QObject>

class QAction;

namespace pelkora {

class Browser;
class MainWindow;

// The Full, Half and Quarter Screen layouts of the main window. The menu
// marks of the three commands tell which layout is current.
class ScreenLayouts final : public QObject {
    Q_OBJECT
public:
    ScreenLayouts(MainWindow &main, Browser &browser);

    void fullScreen();
    void halfScreen();
    void quarterScreen();

private:
    void connectCommand(QAction *item, void (ScreenLayouts::*command)());
    void showBrowserLists(bool shown);
    // Each pair of separator lines shows only while what lies on both of its
    // sides is in the window.
    void showSeparators(bool rightColumn, bool browser);
    void moveStoredPrograms(int listTop, int panelTop, int buttonTop);
    void enableFileDisplayItems();

    MainWindow &main_;
    Browser &browser_;
    OuterWindowSize outerSize_;
};

} // namespace pelkora
