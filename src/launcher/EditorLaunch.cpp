#include "launcher/EditorLaunch.h"

#include "app/MainWindow.h"
#include "state/ProgramState.h"
#include "ui/DirectoryListView.h"
#include "state/FileAttributes.h"
#include "ui/FileListView.h"
#include "browser/FileViewer.h"
#include "state/Paths.h"
#include "launcher/LaunchSteps.h"
#include "platform/CommandLine.h"
#include "prefs/PreferencesWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>

namespace pelkora {
namespace {

constexpr int kRightButton = 2;

} // namespace

bool EditorLaunch::startEditor(const QByteArray &path)
{
    // The editor text may carry options of its own; the path is one argument
    // whatever it holds.
    const QByteArray editor = QFile::encodeName(context_.preferences.txtFileEditor->text());
    return runCommandLine(context_.services.commands, editor, {path}, QByteArray()).has_value();
}

void EditorLaunch::showEditorFailure()
{
    // The title's spelling is the one users have always seen.
    showExclamation(context_, QStringLiteral("Unable to Start the Editor Program Specified"),
                    QStringLiteral("Pelkora - Editor Excecution"));
}

void EditorLaunch::singleFileEditor(int button)
{
    if (button != kRightButton)
        return;
    const QByteArray path = context_.state.currentFilePath;
    if (isReadOnlyFile(path)
        && !askYesNo(context_, QStringLiteral("This is a READ-ONLY file\n\rDo you want to continue"),
                     QStringLiteral("Pelkora - Editor Execution")))
        return;
    MainWindow &main = context_.main;
    minimiseOnLaunch(main);
    if (!startEditor(path)) {
        showEditorFailure();
        restoreMainWindow(main);
        return;
    }
    fileViewer({main.picDisplay, main.txtDisplay2, main.txtDisplay3}, path, context_.state.wordWrapOff,
               main.chkHighBitFilter->isChecked());
}

void EditorLaunch::multipleFileEditor(int button)
{
    if (button != kRightButton)
        return;
    MainWindow &main = context_.main;
    FileListView &list = *main.fleMultipleCurrent;
    const int selected = selectedRowCount(list);
    if (selected > 1
        && !askYesNo(context_, QStringLiteral("Do you really wish to edit all %1 programs").arg(selected),
                     kLauncherTitle))
        return;
    minimiseOnLaunch(main);
    const QByteArray directory = main.dirCurrent->path();
    for (int row = 0; row < list.count(); ++row) {
        if (isRowSelected(list, row) && !startEditor(joinPath(directory, list.name(row)))) {
            showEditorFailure();
            return;
        }
    }
}

} // namespace pelkora
