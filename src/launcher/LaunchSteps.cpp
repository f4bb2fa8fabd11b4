#include "launcher/LaunchSteps.h"

#include "app/MainWindow.h"
#include "platform/MessageBoxes.h"
#include "platform/ShellLauncher.h"

#include <QAbstractItemView>
#include <QCheckBox>

#include <unistd.h>

namespace pelkora {

void minimiseOnLaunch(MainWindow &main)
{
    if (main.chkMinimise->isChecked())
        main.showMinimized();
}

void restoreMainWindow(MainWindow &main)
{
    main.showNormal();
}

void showExclamation(const ProgramContext &context, const QString &text, const QString &title)
{
    context.services.messages.show({text, title, MessageIcon::Exclamation, MessageButtons::Ok});
}

bool askYesNo(const ProgramContext &context, const QString &text, const QString &title)
{
    return context.services.messages.show({text, title, MessageIcon::Question, MessageButtons::YesNo})
           == MessageAnswer::Yes;
}

void reportShellResult(const ProgramContext &context, int result)
{
    if (result > 32)
        return;
    if (result == ShellResult::NoAssociation) {
        showExclamation(context, QStringLiteral("Unable to Locate an Application for this File Type"), kLauncherTitle);
        restoreMainWindow(context.main);
        return;
    }
    showExclamation(context, QStringLiteral("Unable to Start this Application - \n\rError code = %1").arg(result),
                    QStringLiteral("Pelkora"));
}

bool makeDirectoryCurrent(const QByteArray &directory)
{
    return !directory.isEmpty() && ::chdir(directory.constData()) == 0;
}

int selectedRowCount(const QAbstractItemView &list)
{
    return int(list.selectionModel()->selectedRows().size());
}

bool isRowSelected(const QAbstractItemView &list, int row)
{
    return list.selectionModel()->isRowSelected(row, list.rootIndex());
}

void deselectRow(QAbstractItemView &list, int row)
{
    list.selectionModel()->select(list.model()->index(row, 0, list.rootIndex()), QItemSelectionModel::Deselect);
}

} // namespace pelkora
