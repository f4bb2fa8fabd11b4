#include "fileops/RenameDialog.h"

#include "fileops/FileChanges.h"
#include "fileops/NameDialog.h"
#include "fileops/TypedName.h"
#include "state/Paths.h"

#include <QLineEdit>
#include <QPushButton>

namespace pelkora {
namespace {

// The captions are translated when the dialog is built.
const NameDialogPlan kPlan{"frmReName",
                           "lblReName",
                           QT_TRANSLATE_NOOP("NameDialog", "Enter the New Name for the File"),
                           "txtReName",
                           "cmdReName",
                           QT_TRANSLATE_NOOP("NameDialog", "Rename"),
                           360, 1920, 3540, HelpTopic::Rename};

} // namespace

RenameDialog::RenameDialog(const QByteArray &path, ProgramState &state, MessageBoxes &messages, HelpViewer &help,
                           QWidget *parent)
    : QDialog(parent), path_(path), messages_(messages)
{
    const NameDialogControls controls = buildNameDialog(*this, kPlan, state, help);
    lblReName = controls.label;
    txtReName = controls.text;
    cmdReName = controls.action;
    cmdCancel = controls.cancel;
    mnuHelp = controls.help;
    setWindowTitle(displayPath(path_));
    connect(cmdReName, &QPushButton::clicked, this, &RenameDialog::rename);
}

void RenameDialog::rename()
{
    const QString title = tr("Pelkora - File Rename");
    const QString headline = tr("Unable to Rename the File");
    const QByteArray name = typedNameBytes(txtReName->text());
    if (const QString problem = typedRenameProblem(directoryPart(path_), name); !problem.isEmpty()) {
        refuseName(messages_, title, headline, problem, *txtReName);
        return;
    }
    if (const int error = renameWithoutReplacing(path_, directoryPart(path_) + name)) {
        refuseName(messages_, title, headline, failureReason(error), *txtReName);
        return;
    }
    accept();
}

} // namespace pelkora
