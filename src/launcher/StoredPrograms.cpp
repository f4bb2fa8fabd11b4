#include "launcher/StoredPrograms.h"

#include "ui/FocusChoosesNoItem.h"
#include "app/MainWindow.h"
#include "state/ProgramState.h"
#include "ui/FileListView.h"
#include "ui/PathPanel.h"
#include "state/Paths.h"
#include "launcher/LaunchDirectory.h"
#include "launcher/LaunchSteps.h"
#include "platform/CommandLine.h"
#include "platform/MessageBoxes.h"
#include "platform/linux/PosixFiles.h"
#include "platform/ShellLauncher.h"

#include <QFile>
#include <QListWidget>

#include <limits>

namespace pelkora {
namespace {

class UpdateGuard {
public:
    explicit UpdateGuard(bool &flag) : flag_(flag), saved_(flag) { flag_ = true; }
    ~UpdateGuard() { flag_ = saved_; }
    UpdateGuard(const UpdateGuard &) = delete;
    UpdateGuard &operator=(const UpdateGuard &) = delete;

private:
    bool &flag_;
    bool saved_;
};

} // namespace

StoredPrograms::StoredPrograms(ProgramContext context) : context_(context)
{
    QListWidget *list = context_.main.lstSelection;
    connect(list, &QListWidget::itemClicked, this, &StoredPrograms::click);
    connect(list, &QListWidget::currentRowChanged, this, [this] {
        if (!updating_)
            click();
    });
    keepFocusFromChoosing(*list);
}

void StoredPrograms::click()
{
    ProgramState &state = context_.state;
    state.lastListClicked = QStringLiteral("Selection");
    const int row = context_.main.lstSelection->currentRow();
    if (row >= 0 && row < state.selectionList.count())
        context_.main.pnlPath->setCaption(displayPath(state.selectionList.at(row).path));
}

void StoredPrograms::showFullMessage()
{
    context_.services.messages.show({QStringLiteral("Maximum Number of Applications\n\r    have already been entered"),
                                     QStringLiteral("Pelkora"), MessageIcon::None, MessageButtons::Ok});
}

void StoredPrograms::add()
{
    ProgramState &state = context_.state;
    if (state.selectionList.isFull()) {
        showFullMessage();
        return;
    }
    if (state.lastListClicked == QLatin1String("Single")) {
        append(state.currentFilePath);
    } else if (state.lastListClicked == QLatin1String("Multiple")) {
        FileListView &files = *context_.main.fleMultipleCurrent;
        for (int row = 0; row < files.count(); ++row) {
            if (isRowSelected(files, row)) {
                // The list never holds more than 100: the files left over stay selected.
                if (state.selectionList.isFull()) {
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

void StoredPrograms::append(const QByteArray &path)
{
    if (path.isEmpty())
        return;
    // The listing file quotes each field on one line; such a path would not
    // read back.
    if (!isStorablePath(path)) {
        showExclamation(context_,
                        QStringLiteral("This path cannot be stored because it contains a double quote or a line "
                                       "break:\n\r%1")
                            .arg(displayPath(path)),
                        kLauncherTitle);
        return;
    }
    ProgramState &state = context_.state;
    state.selectionList.append({displayPath(path), path, QString(), 0});
    QListWidget *list = context_.main.lstSelection;
    {
        const UpdateGuard guard(updating_);
        auto *item = new QListWidgetItem(displayPath(path), list);
        list->setCurrentItem(item, QItemSelectionModel::Select);
    }
    // Making the new item current is a click on it.
    click();
    sortSelectionList();
}

void StoredPrograms::clear()
{
    QListWidget *list = context_.main.lstSelection;
    const UpdateGuard guard(updating_);
    for (int row = list->count() - 1; row >= 0; --row) {
        if (list->item(row)->isSelected()) {
            delete list->takeItem(row);
            context_.state.selectionList.removeAt(row);
        }
        list->setFocus();
    }
}

void StoredPrograms::sortSelectionList()
{
    SelectionList &entries = context_.state.selectionList;
    entries.sortByLaunchCount();
    QListWidget *list = context_.main.lstSelection;
    const UpdateGuard guard(updating_);
    while (list->count() > entries.count())
        delete list->takeItem(list->count() - 1);
    while (list->count() < entries.count())
        list->addItem(QString());
    for (int k = 0; k < entries.count(); ++k)
        list->item(k)->setText(entries.at(k).description);
}

void StoredPrograms::launch()
{
    QListWidget *list = context_.main.lstSelection;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            launchEntry(row);
        list->item(row)->setSelected(false);
    }
    sortSelectionList();
}

void StoredPrograms::launchEntry(int index)
{
    MainWindow &main = context_.main;
    const auto fail = [this, &main] {
        showExclamation(context_, kExecuteFailure, kExecutionTitle);
        restoreMainWindow(main);
    };
    SelectionEntry &entry = context_.state.selectionList.at(index);
    main.pnlPath->setCaption(displayPath(entry.path));
    minimiseOnLaunch(main);
    if (entry.launchCount == std::numeric_limits<qint16>::max())
        fail();
    else
        ++entry.launchCount;
    if (const std::optional<QByteArray> directory = launchDirectory(entry.path)) {
        if (!makeDirectoryCurrent(*directory))
            fail();
    }

    if (!entry.parameters.isEmpty()) {
        // A started program is never judged by its process id; only the
        // shell gives results to report.
        if (!startWithParameters(entry))
            fail();
        minimiseOnLaunch(main);
        return;
    }
    const int result = context_.services.shell.shellLaunch(entry.path);
    minimiseOnLaunch(main);
    reportShellResult(context_, result);
}

bool StoredPrograms::startWithParameters(const SelectionEntry &entry)
{
    ProgramArguments arguments = splitCommandLine(QFile::encodeName(entry.parameters));
    arguments.insert(arguments.begin(), entry.path);
    return context_.services.commands.start(arguments, currentWorkingDirectory()).has_value();
}

} // namespace pelkora
