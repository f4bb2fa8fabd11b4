#include "launcher/EditorLaunch.h"

#include "launcher/LaunchSteps.h"
#include "launcher/SelectedRows.h"
#include "platform/CommandLine.h"
#include "state/Options.h"
#include "state/Paths.h"
#include "state/ProgramState.h"
#include "ui/DirectoryListView.h"
#include "ui/FileListView.h"

#include <QFile>

namespace pelkora {

bool EditorLaunch::startEditor(const QByteArray &path)
{
    // The editor text may carry options of its own; the path is one argument
    // whatever it holds.
    const QByteArray editor = QFile::encodeName(parts_.options.fileEditor());
    return runCommandLine(parts_.commands, editor, {path}, QByteArray()).has_value();
}

void EditorLaunch::showEditorFailure()
{
    // The title's spelling is the one users have always seen.
    parts_.steps.showExclamation(tr("Unable to Start the Editor Program Specified"),
                                 tr("Pelkora - Editor Excecution"));
}

void EditorLaunch::singleFileEditor()
{
    const LaunchSteps &steps = parts_.steps;
    steps.runCommand([this, &steps] {
        const QByteArray path = parts_.state.currentFilePath;
        steps.checkReadOnly(path, [this, &steps, path](bool readOnly) {
            if (readOnly
                && !steps.askYesNo(tr("This is a READ-ONLY file\n\rDo you want to continue"),
                                   tr("Pelkora - Editor Execution")))
                return;
            steps.minimiseOnLaunch();
            if (!startEditor(path)) {
                showEditorFailure();
                steps.restoreMainWindow();
                return;
            }
            parts_.showPreview(path);
        });
    });
}

void EditorLaunch::multipleFileEditor()
{
    parts_.steps.runCommand([this] { multipleFileEditorNow(); });
}

void EditorLaunch::multipleFileEditorNow()
{
    FileListView &list = *parts_.fleMultipleCurrent;
    const int selected = selectedRowCount(list);
    if (selected > 1
        && !parts_.steps.askYesNo(tr("Do you really wish to edit all %1 programs").arg(selected),
                                  launcherTitle()))
        return;
    parts_.steps.minimiseOnLaunch();
    const QByteArray directory = parts_.dirCurrent->path();
    const FileListView::HeldReads held(list);
    for (int row = 0; row < list.count(); ++row) {
        if (isRowSelected(list, row) && !startEditor(joinPath(directory, list.name(row)))) {
            showEditorFailure();
            return;
        }
    }
}

} // namespace pelkora
