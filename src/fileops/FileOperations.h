#pragma once

#include "app/ProgramContext.h"

#include <QObject>

namespace pelkora {

// Deleting, renaming and creating files.
class FileOperations final : public QObject {
    Q_OBJECT
public:
    explicit FileOperations(ProgramContext context);

    // The Delete key pressed anywhere in the main window.
    void deleteKeyPressed();

private:
    ProgramContext context_;
};

} // namespace pelkora
