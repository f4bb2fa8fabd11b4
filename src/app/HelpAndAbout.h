#pragma once

#include "app/ProgramContext.h"

#include <QObject>

namespace pelkora {

// The main window's Help menu and Help button, the About box, and the
// program's icon.
class HelpAndAbout final : public QObject {
    Q_OBJECT
public:
    explicit HelpAndAbout(ProgramContext context);

private:
    ProgramContext context_;
};

} // namespace pelkora
