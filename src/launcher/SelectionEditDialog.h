#pragma once

#include "state/SelectionList.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelkora {

class HelpViewer;
struct ProgramState;

// frmEdit: changes one stored program. OK writes the four boxes back into
// the entry; Cancel, Esc and the close box leave it as it was.
class SelectionEditDialog final : public QDialog {
    Q_OBJECT
public:
    struct Parts {
        ProgramState &state;  // the help topic
        HelpViewer &help;
    };

    SelectionEditDialog(Parts parts, SelectionEntry &entry, QWidget *parent = nullptr);

    QLabel *lblDescription = nullptr;
    QLineEdit *txtDescription = nullptr;
    QLabel *lblPath = nullptr;
    QLineEdit *txtFilePath = nullptr;
    QLabel *lblParameters = nullptr;
    QLineEdit *txtParameters = nullptr;
    QLabel *lblLaunches = nullptr;
    QLineEdit *txtLaunches = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ok();

    Parts parts_;
    SelectionEntry &entry_;
    QLineEdit *clickedInto_ = nullptr;  // the box a click has just entered
};

} // namespace pelkora
