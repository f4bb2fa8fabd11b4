/*
 * Carries one rename from the typed text to either a closed dialog or a reported reason. The click
 * handler checks the text, then queues a disk step; that step does the rename and returns a second
 * function that brings the outcome back to the dialog. renaming_ is set before the step is queued
 * and cleared when its result is applied, and open_ tells both functions whether the dialog is
 * still there.
 */
#include "fileops/RenameDialog.h"

#include "fileops/FileChanges.h"
#include "fileops/NameDialog.h"
#include "fileops/TypedName.h"
#include "state/Paths.h"
#include "ui/CommandQueue.h"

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

RenameDialog::RenameDialog(const QByteArray &path, FileOperationServices services, QWidget *parent)
    : QDialog(parent), path_(path), services_(services)
{
    const NameDialogControls controls = buildNameDialog(*this, kPlan, services_.state, services_.help);
    lblReName = controls.label;
    txtReName = controls.text;
    cmdReName = controls.action;
    cmdCancel = controls.cancel;
    mnuHelp = controls.help;
    setWindowTitle(displayPath(path_));
    connect(cmdReName, &QPushButton::clicked, this, &RenameDialog::rename);
    open_ = openFlag(*this);
}

void RenameDialog::rename()
{
    // A second press while a rename is pending is dropped; it would start from the same path_ as
    // the first.
    if (renaming_)
        return;
    const QString title = tr("Pelkora - File Rename");
    const QString headline = tr("Unable to Rename the File");
    const QByteArray typed = typedNameBytes(txtReName->text());
    if (const QString problem = typedNameProblem(typed); !problem.isEmpty()) {
        refuseName(services_.messages, title, headline, problem, *txtReName);
        return;
    }
    renaming_ = true;
    // The step works on copies of the path, text and flag, since the dialog may be gone by the
    // time it runs. The dialog pointer travels along but is not followed until *open has been
    // tested.
    services_.commands.diskStep([&files = services_.files, path = path_, typed, open = open_,
                                 dialog = this, title,
                                 headline](const StillWanted &stillWanted) -> CommandQueue::Apply {
        // The rename can ask through this function whether it is still wanted; the answer turns
        // false once the queue drops it or the dialog closes.
        const NameChange change = renameToTyped(files, path, typed, [&] { return stillWanted() && *open; });
        return [change, typed, open, dialog, title, headline] {
            if (!*open)
                return;
            // Cleared ahead of both outcomes, so that Rename works again after a refusal.
            dialog->renaming_ = false;
            if (change.error == 0) {
                dialog->accept();
                return;
            }
            const QString reason =
                change.folderMissing ? missingFolderProblem(typed) : failureReason(change.error);
            refuseName(dialog->services_.messages, title, headline, reason, *dialog->txtReName);
        };
    });
}

} // namespace pelkora
