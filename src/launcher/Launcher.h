#pragma once

#include "app/ProgramContext.h"

#include <QObject>

namespace pelkora {

// Opening files through the shell, the stored programs and the editor.
class Launcher final : public QObject {
    Q_OBJECT
public:
    explicit Launcher(ProgramContext context);

    // Sorts the stored programs by launch count and shows their descriptions.
    void sortSelectionList();

private:
    ProgramContext context_;
};

} // namespace pelkora
