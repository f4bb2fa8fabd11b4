#pragma once

#include "app/ProgramContext.h"

#include <QObject>

namespace pelkora {

// The Full, Half and Quarter Screen layouts of the main window.
class ScreenLayouts final : public QObject {
    Q_OBJECT
public:
    explicit ScreenLayouts(ProgramContext context);

    void fullScreen();
    void halfScreen();
    void quarterScreen();

private:
    ProgramContext context_;
};

} // namespace pelkora
