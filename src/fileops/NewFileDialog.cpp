#include "fileops/NewFileDialog.h"

#include "fileops/FileChanges.h"
#include "fileops/NameDialog.h"
#include "fileops/TypedName.h"
#include "platform/linux/BlankCaption.h"
#include "state/Paths.h"
#include "state/ProgramState.h"

#include <QLineEdit>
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

} // namespace

NewFileDialog::NewFileDialog(ProgramState &state, MessageBoxes &messages, HelpViewer &help,
                             std::function<void()> refreshFileList, QWidget *parent)
    : QDialog(parent), state_(state), messages_(messages), refreshFileList_(std::move(refreshFileList))
{
    const NameDialogControls controls = buildNameDialog(*this, kPlan, state_, help);
    lblNewFile = controls.label;
    txtNewFile = controls.text;
    cmdCreate = controls.action;
    cmdCancel = controls.cancel;
    mnuHelp = controls.help;
    setWindowTitle(QString());
    keepEmptyCaptionBlank(*this);
    connect(cmdCreate, &QPushButton::clicked, this, &NewFileDialog::create);
}

void NewFileDialog::create()
{
    const QString title = tr("Pelkora - New File");
    const QString headline = tr("Unable to Create the New File");
    const QByteArray name = typedNameBytes(txtNewFile->text());
    if (const QString problem = typedNameProblem(name); !problem.isEmpty()) {
        refuseName(messages_, title, headline, problem, *txtNewFile);
        return;
    }
    // Read now: the user may have changed directory while the dialog was open.
    const QByteArray current = state_.currentFilePath;
    // Into the directory the path names; when it names none (a file, or a
    // folder that refuses), beside it. A name in use is never taken over.
    int error = createEmptyFile(joinPath(current, name));
    if (error != 0 && error != EEXIST)
        error = createEmptyFile(directoryPart(current) + name);
    if (error != 0) {
        refuseName(messages_, title, headline, failureReason(error), *txtNewFile);
        return;
    }
    refreshFileList_();
    accept();
}

} // namespace pelkora
