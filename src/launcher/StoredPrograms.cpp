/*
 * Keeps the stored programs in step with their view and carries out the commands on them. Entries
 * come in through append(), which selects the new row and re-sorts; edit, clear and launch act on
 * the selected rows. Launching is a chain of callbacks: launchFrom() finds a selected row,
 * launchEntry() counts it and sets the directory, startEntry() starts it, and the callback passed
 * along resumes at the next row. Sorting moves rows, so edit and launch sort only after their last
 * one.
 */
#include "launcher/StoredPrograms.h"

#include "launcher/LaunchDirectory.h"
#include "launcher/LaunchSteps.h"
#include "launcher/SelectedRows.h"
#include "launcher/SelectionEditDialog.h"
#include "platform/CommandLine.h"
#include "platform/MessageBoxes.h"
#include "platform/ShellLauncher.h"
#include "state/Paths.h"
#include "state/ProgramState.h"
#include "ui/FileDrops.h"
#include "ui/FileListView.h"
#include "ui/FocusChoosesNoItem.h"
#include "ui/PathPanel.h"

#include <QFile>
#include <QListView>
#include <QScopedValueRollback>

#include <functional>

#include <limits>

namespace pelkora {

StoredPrograms::StoredPrograms(Parts parts) : parts_(parts)
{
    QListView *list = parts_.lstSelection;
    list->setModel(&entries());
    connect(list, &QListView::clicked, this, &StoredPrograms::click);
    // Keyboard moves raise no clicked signal, so a change of current row counts as a click too.
    // setModel() installs the selection model, so this connection has to come after it.
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!removing_)
            click();
    });
    keepFocusFromChoosing(*list);
    acceptFileDrops(*list, [this](const std::vector<QByteArray> &paths) { addDropped(paths); });
}

SelectionList &StoredPrograms::entries()
{
    return parts_.state.selectionList;
}

void StoredPrograms::click()
{
    ProgramState &state = parts_.state;
    state.lastListClicked = QStringLiteral("Selection");
    const int row = parts_.lstSelection->currentIndex().row();
    if (row >= 0 && row < entries().count())
        parts_.pnlPath->setCaption(displayPath(entries().at(row).path));
}

void StoredPrograms::showFullMessage()
{
    parts_.messages.show({tr("Maximum Number of Applications\n\r    have already been entered"),
                          tr("Pelkora"), MessageIcon::None, MessageButtons::Ok});
}

void StoredPrograms::add()
{
    ProgramState &state = parts_.state;
    if (entries().isFull()) {
        showFullMessage();
        return;
    }
    // append() makes the new row current, which runs click() and sets lastListClicked to
    // Selection. The source list is therefore chosen once, before the first append.
    if (state.lastListClicked == QLatin1String("Single")) {
        append(state.currentFilePath);
    } else if (state.lastListClicked == QLatin1String("Multiple")) {
        FileListView &files = *parts_.fleMultipleCurrent;
        // The rows stay as they are while the full list's box runs the event loop.
        const FileListView::HeldReads held(files);
        for (int row = 0; row < files.count(); ++row) {
            if (isRowSelected(files, row)) {
                // The list never holds more than 100: the files left over stay selected.
                if (entries().isFull()) {
                    // With 99 stored and three files selected, the first is added and the second
                    // stops here, still selected along with the third.
                    showFullMessage();
                    return;
                }
                state.currentFilePath = joinPath(files.directory(), files.name(row));
                append(state.currentFilePath);
            }
            deselectRow(files, row);
        }
    }
}

void StoredPrograms::addDropped(const std::vector<QByteArray> &paths)
{
    for (const QByteArray &path : paths) {
        if (entries().isFull()) {
            showFullMessage();
            return;
        }
        append(path);
    }
}

void StoredPrograms::append(const QByteArray &path)
{
    if (path.isEmpty())
        return;
    // The listing file quotes each field on one line; such a path would not
    // read back.
    if (!isStorablePath(path)) {
        parts_.steps.showExclamation(
            tr("This path cannot be stored because it contains a double quote or a line break:\n\r%1")
                .arg(displayPath(path)),
            launcherTitle());
        return;
    }
    entries().append({displayPath(path), path, QString(), 0});
    // Making the new row current is a click on it.
    parts_.lstSelection->selectionModel()->setCurrentIndex(entries().index(entries().count() - 1),
                                                           QItemSelectionModel::Select);
    // Sorting comes last, because the lines above find the new row by its position at the end.
    sortSelectionList();
}

void StoredPrograms::edit()
{
    QListView &list = *parts_.lstSelection;
    for (int row = 0; row < entries().count(); ++row) {
        if (!isRowSelected(list, row))
            continue;
        // The dialog works on a copy, so a cancelled edit leaves the list untouched.
        SelectionEntry entry = entries().at(row);
        SelectionEditDialog dialog({parts_.state, parts_.help}, entry, list.window());
        dialog.setWindowModality(Qt::WindowModal);
        if (dialog.exec() == QDialog::Accepted)
            entries().replace(row, entry);
        deselectRow(list, row);
    }
    sortSelectionList();
}

void StoredPrograms::clear()
{
    QListView &list = *parts_.lstSelection;
    // While this is set, the current row moving off a removed entry does not run click(), which
    // would change lastListClicked and the caption.
    const QScopedValueRollback removing(removing_, true);
    // Going from the end keeps the rows still to be visited in place. Going upwards with rows 1
    // and 2 selected, removing 1 would move 2 into its place and the walk would step over it.
    for (int row = entries().count() - 1; row >= 0; --row) {
        if (isRowSelected(list, row))
            entries().removeAt(row);
        list.setFocus();
    }
}

void StoredPrograms::sortSelectionList()
{
    entries().sortByLaunchCount();
}

void StoredPrograms::launch()
{
    parts_.steps.runCommand([this] { launchFrom(0); });
}

// Handles rows up to the first selected one and returns; the callback continues after that launch.
// With rows 1 and 3 of four selected, the calls are launchFrom(0), launchFrom(2) and
// launchFrom(4), and the last finds no row and sorts.
void StoredPrograms::launchFrom(int row)
{
    QListView &list = *parts_.lstSelection;
    for (; row < entries().count(); ++row) {
        if (isRowSelected(list, row)) {
            launchEntry(row, [this, row] {
                deselectRow(*parts_.lstSelection, row);
                launchFrom(row + 1);
            });
            return;
        }
        deselectRow(list, row);
    }
    sortSelectionList();
}

void StoredPrograms::launchFailed()
{
    parts_.steps.showExclamation(executeFailure(), executionTitle());
    parts_.steps.restoreMainWindow();
}

void StoredPrograms::launchEntry(int index, const std::function<void()> &next)
{
    const LaunchSteps &steps = parts_.steps;
    SelectionEntry entry = entries().at(index);
    parts_.pnlPath->setCaption(displayPath(entry.path));
    steps.minimiseOnLaunch();
    // A count of 32767 cannot go up in a qint16, so it is reported and left as it is; the start
    // below still goes ahead.
    if (entry.launchCount == std::numeric_limits<qint16>::max()) {
        launchFailed();
    } else {
        ++entry.launchCount;
        entries().replace(index, entry);
    }
    const std::optional<QByteArray> directory = launchDirectory(entry.path);
    if (!directory) {
        startEntry(entry, next);
        return;
    }
    // The entry and next are captured by value, so the callback does not depend on this function's
    // locals. A failure is reported, but the start is still tried.
    steps.makeDirectoryCurrent(*directory, [this, entry, next](bool made) {
        if (!made)
            launchFailed();
        startEntry(entry, next);
    });
}

void StoredPrograms::startEntry(const SelectionEntry &entry, const std::function<void()> &next)
{
    const LaunchSteps &steps = parts_.steps;
    if (!entry.parameters.isEmpty()) {
        ProgramArguments arguments = splitCommandLine(QFile::encodeName(entry.parameters));
        // The path goes in whole, ahead of the split parameters, so spaces in it do not break it
        // into several arguments.
        arguments.insert(arguments.begin(), entry.path);
        steps.launchStep(
            [&commands = parts_.commands, arguments, directory = steps.currentDirectory()] {
                return commands.start(arguments, directory).has_value();
            },
            [this, &steps, next](bool started) {
                // A started program is never judged by its process id; only
                // the shell gives results to report.
                if (!started)
                    launchFailed();
                steps.minimiseOnLaunch();
                next();
            });
        return;
    }
    steps.shellLaunchStep(parts_.shell, entry.path, next);
}

} // namespace pelkora
