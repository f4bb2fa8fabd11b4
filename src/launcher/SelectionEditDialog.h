#pragma once

#include "app/ProgramContext.h"
#include "state/SelectionList.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelkora {

// frmEdit: changes one stored program. OK writes the four boxes back into
// the entry; Cancel, Esc and the close box leave it as it was.
class SelectionEditDialog final : public QDialog {
    Q_OBJECT
public:
    SelectionEditDialog(ProgramContext context, SelectionEntry &entry, QWidget *parent = nullptr);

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

    ProgramContext context_;
    SelectionEntry &entry_;
    QLineEdit *clickedInto_ = nullptr;  // the box a click has just entered
};

// The Edit button: one dialog for every selected entry in list order, each
// item unselected once its dialog closes; then the sort.
void editSelectedEntries(ProgramContext context, const std::function<void()> &sortSelectionList);

} // namespace pelkora
