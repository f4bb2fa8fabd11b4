#include "app/MainWindow.h"

#include <QAction>
#include <QMenuBar>

namespace pelkora {
namespace {

QAction *item(QMenu *menu, const char *name, const char *caption)
{
    QAction *action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QLatin1String(name));
    return action;
}

QAction *checkItem(QMenu *menu, const char *name, const char *caption, bool checked)
{
    QAction *action = item(menu, name, caption);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

QAction *separator(QMenu *menu, const QString &name)
{
    QAction *action = menu->addSeparator();
    action->setObjectName(name);
    return action;
}

QMenu *submenu(QMenu *parent, const char *name, const char *caption)
{
    QMenu *menu = parent->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

} // namespace

void MainWindow::createMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileOpen = item(mnuFile, "mnuFileOpen", "&Open File Type");
    mnuDeleteFile = item(mnuFile, "mnuDeleteFile", "&Delete File");
    mnuReName = item(mnuFile, "mnuReName", "&Rename File");
    mnuNewFile = item(mnuFile, "mnuNewFile", "&New File");
    mnuFileItem[0] = item(mnuFile, "mnuFileItem(0)", "&Execute");
    mnuFileItem[1] = item(mnuFile, "mnuFileItem(1)", "E&dit");
    mnuFileItem[2] = separator(mnuFile, QStringLiteral("mnuFileItem(2)"));
    mnuFileItem[3] = item(mnuFile, "mnuFileItem(3)", "E&xit");

    mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuSaveINIFile = item(mnuOptions, "mnuSaveINIFile", "Sa&ve Settings Now");
    mnuScreenSize = submenu(mnuOptions, "mnuScreenSize", "&Screen Size");
    mnuFull = checkItem(mnuScreenSize, "mnuFull", "&Full Screen", true);
    mnuHalf = checkItem(mnuScreenSize, "mnuHalf", "&Half Screen", false);
    mnuQuarter = checkItem(mnuScreenSize, "mnuQuarter", "&Quarter Screen", false);
    mnuPreferences = item(mnuOptions, "mnuPreferences", "&Preferences");
    mnuLine = separator(mnuOptions, QStringLiteral("mnuLine"));

    mnuGeneral = submenu(mnuOptions, "mnuGeneral", "&General");
    mnuHighBitFilter = checkItem(mnuGeneral, "mnuHighBitFilter", "&High Bit Filter", false);
    mnuConfirmDeletions = checkItem(mnuGeneral, "mnuConfirmDeletions", "&Confirm Deletions", true);
    mnuMinimiseOnLaunch = checkItem(mnuGeneral, "mnuMinimiseOnLaunch", "&Minimise on Launch", true);
    mnuDisplayExecutableFiles = checkItem(mnuGeneral, "mnuDisplayExecutableFiles", "&Display Executable File", false);
    mnuWordWrap = checkItem(mnuGeneral, "mnuWordWrap", "&Word Wrap", false);
    mnuMultiSelect = checkItem(mnuGeneral, "mnuMultiSelect", "Mu&lti File Selection", false);
    mnuSaveSettings = checkItem(mnuGeneral, "mnuSaveSettings", "&Save Settings on Exit", true);

    mnuFileDisplay = submenu(mnuOptions, "mnuFileDisplay", "&File Display");
    mnuExclusiveDisplay = checkItem(mnuFileDisplay, "mnuExclusiveDisplay", "&Exclusive Display", false);
    mnuReadOnlyfiles = checkItem(mnuFileDisplay, "mnuReadOnlyfiles", "&Read Only Files", false);
    mnuSystemFiles = checkItem(mnuFileDisplay, "mnuSystemFiles", "&System Files", false);
    mnuArchiveFiles = checkItem(mnuFileDisplay, "mnuArchiveFiles", "&Archive Files", false);
    mnuHiddenFiles = checkItem(mnuFileDisplay, "mnuHiddenFiles", "&Hidden Files", false);

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuContents = item(mnuHelp, "mnuContents", "&Contents");
    mnuVersion = item(mnuHelp, "mnuVersion", "&Version History");
    mnuHelp->addSeparator();
    mnuHelpItem[0] = item(mnuHelp, "mnuHelpItem(0)", "&About");
}

} // namespace pelkora
