#pragma once

#include "app/ProgramContext.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelkora {

// frmNewFile: a modeless dialog that creates an empty file in the directory
// being browsed when Create is pressed. It never touches an existing file:
// a name in use, or a file neither place accepts, is reported and the dialog
// stays open.
class NewFileDialog final : public QDialog {
    Q_OBJECT
public:
    NewFileDialog(ProgramContext context, QWidget *parent);

    QLabel *lblNewFile = nullptr;
    QLineEdit *txtNewFile = nullptr;
    QPushButton *cmdCreate = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *mnuHelp = nullptr;

private:
    void create();

    ProgramContext context_;
};

} // namespace pelkora
