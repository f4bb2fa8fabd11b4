/*
 * Asks for a name and creates an empty file under it. A click on the action button checks the
 * text, queues a command, and from there a disk step tries to create the file off the window's
 * thread. The result comes back as a function that either refuses the name and keeps the dialog
 * open, or refreshes the file list and closes it. The open flag ties these stages together: once
 * the dialog has closed, a pending step creates nothing and its result is dropped.
 */
#include "fileops/NewFileDialog.h"

#include "fileops/FileChanges.h"
#include "fileops/NameDialog.h"
#include "fileops/TypedName.h"
#include "platform/linux/BlankCaption.h"
#include "state/Paths.h"
#include "state/ProgramState.h"
#include "ui/CommandQueue.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cerrno>

namespace pelkora {
namespace {

// The captions are translated when the dialog is built.
const NameDialogPlan kPlan{"frmNewFile",
                           "lblNewFile",
                           QT_TRANSLATE_NOOP("NameDialog", "Enter the Name for the New File"),
                           "txtNewFile",
                           "cmdCreate",
                           QT_TRANSLATE_NOOP("NameDialog", "Create"),
                           360, 1980, 3600, HelpTopic::NewFile};

// A function rather than a constant, so the text is translated when a message needs it. The
// dialog's own caption is empty.
QString title()
{
    return NewFileDialog::tr("Pelkora - New File");
}

QString headline()
{
    return NewFileDialog::tr("Unable to Create the New File");
}

} // namespace

NewFileDialog::NewFileDialog(FileOperationServices services, std::function<void()> refreshFileList,
                             QWidget *parent)
    : QDialog(parent), services_(services), refreshFileList_(std::move(refreshFileList))
{
    const NameDialogControls controls = buildNameDialog(*this, kPlan, services_.state, services_.help);
    lblNewFile = controls.label;
    txtNewFile = controls.text;
    cmdCreate = controls.action;
    cmdCancel = controls.cancel;
    mnuHelp = controls.help;
    setWindowTitle(QString());
    keepEmptyCaptionBlank(*this);
    connect(cmdCreate, &QPushButton::clicked, this, &NewFileDialog::create);
    open_ = openFlag(*this);
}

void NewFileDialog::create()
{
    // Ignores further clicks while a creation is queued or running, so one name is not tried
    // twice.
    if (creating_)
        return;
    const QByteArray typed = typedNameBytes(txtNewFile->text());
    if (const QString problem = typedNameProblem(typed); !problem.isEmpty()) {
        refuseName(services_.messages, title(), headline(), problem, *txtNewFile);
        return;
    }
    // Set only after the name has passed, so a refused name leaves the button working.
    creating_ = true;
    // Read now: the user may have changed directory while the dialog was open.
    const QByteArray current = services_.state.currentFilePath;
    // Closed before its turn comes, the dialog makes nothing.
    services_.commands.run([dialog = QPointer<NewFileDialog>(this), current, typed] {
        if (dialog)
            dialog->createNow(current, typed);
    });
}

// With current "/a/x.txt" and typed "new", the first try below x.txt fails because that is no
// directory, and the second creates "/a/new". If current is a directory, the first try creates the
// file inside it and the second is skipped.
void NewFileDialog::createNow(const QByteArray &current, const QByteArray &typed)
{
    // The raw dialog pointer is only carried along here; off the window's thread the step uses its
    // copies and the shared flag, which stays valid even when the dialog is gone.
    services_.commands.diskStep([&files = services_.files, current, typed, open = open_,
                                 dialog = this](
                                    const StillWanted &stillWanted) -> CommandQueue::Apply {
        const StillWanted wanted = [&] { return stillWanted() && *open; };
        // Into the directory the path names; when it names none (a file, or
        // a folder that refuses), beside it. A name in use is never taken over.
        NameChange change = createEmptyFile(files, joinPath(current, typed), wanted);
        // EEXIST stops here, so a name taken inside the directory is reported and not created
        // beside it instead. After a Cancel the second try is made too, but wanted is still false
        // and it changes nothing.
        if (change.error != 0 && change.error != EEXIST)
            change = createEmptyFile(files, directoryPart(current) + typed, wanted);
        return [change, open, dialog] {
            // Must come before any use of dialog, which may already be deleted. Closing happens on
            // this same thread, so the flag cannot change between the check and the lines after
            // it.
            if (!*open)
                return;
            // Cleared before the message, so the user can correct the name and click again.
            dialog->creating_ = false;
            if (change.error != 0) {
                refuseName(dialog->services_.messages, title(), headline(), failureReason(change.error),
                           *dialog->txtNewFile);
                return;
            }
            dialog->refreshFileList_();
            // Comes last because it finishes the dialog and turns the open flag false.
            dialog->accept();
        };
    });
}

} // namespace pelkora
