/*
 * Builds the menu bar of the main window and stores each action that other code needs in a public
 * member. Small helpers make the entries and give them object names, and createMenus calls them in
 * the order in which the entries appear. Nothing is connected here: entries do nothing until other
 * code listens to their signals. The constructor runs this before it works out the window's
 * height, which includes the menu bar.
 */
#include "app/MainWindow.h"

#include <QAction>
#include <QMenuBar>

namespace pelkora {
namespace {

QAction *item(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

// The starting mark is set before anyone can be connected to the action, so no handler hears of
// it.
QAction *checkItem(QMenu *menu, const char *name, const QString &caption, bool checked)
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

QMenu *submenu(QMenu *parent, const char *name, const QString &caption)
{
    QMenu *menu = parent->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    // A submenu's entry in its parent is a separate QAction, so menu and entry both get the name,
    // and a search by name must also give the type.
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

} // namespace

void MainWindow::createMenus()
{
    mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileOpen = item(mnuFile, "mnuFileOpen", tr("&Open File Type"));
    mnuDeleteFile = item(mnuFile, "mnuDeleteFile", tr("&Delete File"));
    mnuReName = item(mnuFile, "mnuReName", tr("&Rename File"));
    mnuNewFile = item(mnuFile, "mnuNewFile", tr("&New File"));
    mnuFileItem[0] = item(mnuFile, "mnuFileItem(0)", tr("&Execute"));
    mnuFileItem[1] = item(mnuFile, "mnuFileItem(1)", tr("E&dit"));
    // The separator takes up index 2, which keeps Exit at index 3; it is never triggered by the
    // user.
    mnuFileItem[2] = separator(mnuFile, QStringLiteral("mnuFileItem(2)"));
    mnuFileItem[3] = item(mnuFile, "mnuFileItem(3)", tr("E&xit"));

    mnuOptions = menuBar()->addMenu(tr("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuSaveINIFile = item(mnuOptions, "mnuSaveINIFile", tr("Sa&ve Settings Now"));
    mnuScreenSize = submenu(mnuOptions, "mnuScreenSize", tr("&Screen Size"));
    // The three sizes are plain check items in no action group, so Qt does not clear one when
    // another is chosen; whoever handles them must keep a single mark.
    mnuFull = checkItem(mnuScreenSize, "mnuFull", tr("&Full Screen"), true);
    mnuHalf = checkItem(mnuScreenSize, "mnuHalf", tr("&Half Screen"), false);
    mnuQuarter = checkItem(mnuScreenSize, "mnuQuarter", tr("&Quarter Screen"), false);
    mnuPreferences = item(mnuOptions, "mnuPreferences", tr("&Preferences"));
    mnuLine = separator(mnuOptions, QStringLiteral("mnuLine"));

    mnuGeneral = submenu(mnuOptions, "mnuGeneral", tr("&General"));
    // The starting marks of this item and the next three match those of the check boxes in
    // createOptionFrames; change both together.
    mnuHighBitFilter = checkItem(mnuGeneral, "mnuHighBitFilter", tr("&High Bit Filter"), false);
    mnuConfirmDeletions = checkItem(mnuGeneral, "mnuConfirmDeletions", tr("&Confirm Deletions"), true);
    mnuMinimiseOnLaunch = checkItem(mnuGeneral, "mnuMinimiseOnLaunch", tr("&Minimise on Launch"), true);
    mnuDisplayExecutableFiles =
        checkItem(mnuGeneral, "mnuDisplayExecutableFiles", tr("&Display Executable File"), false);
    mnuWordWrap = checkItem(mnuGeneral, "mnuWordWrap", tr("&Word Wrap"), false);
    mnuMultiSelect = checkItem(mnuGeneral, "mnuMultiSelect", tr("Mu&lti File Selection"), false);
    mnuSaveSettings = checkItem(mnuGeneral, "mnuSaveSettings", tr("&Save Settings on Exit"), true);

    // The order differs from chkFileDisplayOptions: System Files comes third here but has index 3
    // there, and Archive Files comes fourth but has index 2. Pair them by meaning, not by
    // position.
    mnuFileDisplay = submenu(mnuOptions, "mnuFileDisplay", tr("&File Display"));
    mnuExclusiveDisplay = checkItem(mnuFileDisplay, "mnuExclusiveDisplay", tr("&Exclusive Display"), false);
    mnuReadOnlyfiles = checkItem(mnuFileDisplay, "mnuReadOnlyfiles", tr("&Read Only Files"), false);
    mnuSystemFiles = checkItem(mnuFileDisplay, "mnuSystemFiles", tr("&System Files"), false);
    mnuArchiveFiles = checkItem(mnuFileDisplay, "mnuArchiveFiles", tr("&Archive Files"), false);
    mnuHiddenFiles = checkItem(mnuFileDisplay, "mnuHiddenFiles", tr("&Hidden Files"), false);

    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuContents = item(mnuHelp, "mnuContents", tr("&Contents"));
    mnuVersion = item(mnuHelp, "mnuVersion", tr("&Version History"));
    mnuHelp->addSeparator();
    mnuHelpItem[0] = item(mnuHelp, "mnuHelpItem(0)", tr("&About"));
}

} // namespace pelkora
