/*
 * Starts the configured editor on one file or on each selected file in turn. Both entry points run
 * as commands of the queue, and startEditor makes the start itself a disk step that reports
 * through a callback. The single launch asks about a read-only file and shows the preview again
 * afterwards; the multiple launch does neither, and chains each start from the callback of the one
 * before.
 */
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

void EditorLaunch::startEditor(const QByteArray &path, std::function<void(bool started)> then)
{
    // The editor text may carry options of its own; the path is one argument
    // whatever it holds.
    const QByteArray editor = QFile::encodeName(parts_.options.fileEditor());
    // The step holds its own copies of the editor text and path, so a preference changed meanwhile
    // does not affect a start already queued. A value from runCommandLine counts as started, an
    // empty optional as a failure.
    parts_.steps.launchStep(
        [&commands = parts_.commands, editor, path] {
            return runCommandLine(commands, editor, {path}, QByteArray()).has_value();
        },
        std::move(then));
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
    // steps refers to the object behind parts_.steps, not to a local, so the nested callbacks can
    // use it after this function has returned.
    steps.runCommand([this, &steps] {
        // Read when the command runs, then copied from callback to callback: the read-only check,
        // the editor and the preview all get the same file even if another is chosen meanwhile.
        const QByteArray path = parts_.state.currentFilePath;
        steps.checkReadOnly(path, [this, &steps, path](bool readOnly) {
            if (readOnly
                && !steps.askYesNo(tr("This is a READ-ONLY file\n\rDo you want to continue"),
                                   tr("Pelkora - Editor Execution")))
                return;
            steps.minimiseOnLaunch();
            startEditor(path, [this, &steps, path](bool started) {
                if (!started) {
                    showEditorFailure();
                    steps.restoreMainWindow();
                    return;
                }
                parts_.showPreview(path);
            });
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
    // The files selected now, in list order: the list may read again while
    // the editors start.
    auto paths = std::make_shared<std::vector<QByteArray>>();
    {
        // The inner block ends the hold before the first editor is started.
        const FileListView::HeldReads held(list);
        for (int row = 0; row < list.count(); ++row) {
            if (isRowSelected(list, row))
                paths->push_back(joinPath(directory, list.name(row)));
        }
    }
    editInTurn(paths, 0);
}

void EditorLaunch::editInTurn(const std::shared_ptr<const std::vector<QByteArray>> &paths, size_t index)
{
    // Also ends a run with nothing selected, at index 0.
    if (index == paths->size())
        return;
    startEditor(paths->at(index), [this, paths, index](bool started) {
        if (!started) {
            showEditorFailure();
            return;
        }
        // Reached only from the callback, so the next start is not queued until this one has
        // succeeded.
        editInTurn(paths, index + 1);
    });
}

} // namespace pelkora
