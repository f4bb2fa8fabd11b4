/*
 * Connects the main window's lists, buttons and menu actions to the helpers that do the launching.
 * On the file lists a double-click opens and the right button edits, while the Add, Clear and Edit
 * buttons act on the stored programs through the queue. The menu actions choose their helper from
 * the last list clicked and the multiple-selection option. The helpers share steps_, and with it
 * one queue and one set of message boxes.
 */
#include "launcher/Launcher.h"

#include "state/Options.h"
#include "state/ProgramState.h"
#include "ui/FileListView.h"

#include <QAction>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>

namespace pelkora {

// Members are initialised in the order the class declares them, so steps_ must stay declared ahead
// of the helpers, which are given it here. Only showPreview is moved out of parts; the pointers
// used in the body are still valid.
Launcher::Launcher(Parts parts)
    : lstSelection_(parts.lstSelection), state_(parts.state), options_(parts.options),
      steps_({parts.mainWindow, parts.options, parts.messages, parts.currentDirectory, parts.files, parts.queue}),
      fileLaunch_({parts.dirCurrent, parts.fleCurrent, parts.fleMultipleCurrent, parts.pnlPath, parts.shell, steps_}),
      storedPrograms_({parts.lstSelection, parts.fleMultipleCurrent, parts.pnlPath, parts.state, parts.shell,
                       parts.commands, parts.messages, parts.help, steps_}),
      editorLaunch_({parts.dirCurrent, parts.fleMultipleCurrent, parts.state, parts.options, parts.commands, steps_,
                     std::move(parts.showPreview)})
{
    connect(parts.fleCurrent, &FileListView::itemDoubleClicked, this, [this] { fileLaunch_.singleFileLaunch(); });
    connect(parts.fleMultipleCurrent, &FileListView::itemDoubleClicked, this,
            [this] { fileLaunch_.multipleFileLaunch(); });
    connect(parts.fleCurrent, &FileListView::rightButtonPressed, this,
            [this] { editorLaunch_.singleFileEditor(); });
    connect(parts.fleMultipleCurrent, &FileListView::rightButtonPressed, this,
            [this] { editorLaunch_.multipleFileEditor(); });
    connect(lstSelection_, &QListView::doubleClicked, this, [this] { storedPrograms_.launch(); });
    // Mouse events of an item view arrive at its viewport, so a filter on the list itself would
    // not see the double-clicks.
    lstSelection_->viewport()->installEventFilter(this);
    // Behind a launch that waits, so that its walk over the entries keeps its rows.
    connect(parts.cmdAdd, &QPushButton::clicked, this, [this] { steps_.runCommand([this] { storedPrograms_.add(); }); });
    connect(parts.cmdClear, &QPushButton::clicked, this,
            [this] { steps_.runCommand([this] { storedPrograms_.clear(); }); });
    connect(parts.cmdEdit, &QPushButton::clicked, this,
            [this] { steps_.runCommand([this] { storedPrograms_.edit(); }); });
    connect(parts.mnuExecute, &QAction::triggered, this, &Launcher::execute);
    connect(parts.mnuEdit, &QAction::triggered, this, &Launcher::edit);
}

// Returning true stops the event before the view sees it, so doubleClicked is not emitted: a right
// double-click gives true and ends here, a left one gives false and goes on to launch.
bool Launcher::eventFilter(QObject *watched, QEvent *event)
{
    // Only the left button's double-click launches; another button's second
    // press does nothing more than its first.
    if (watched == lstSelection_->viewport() && event->type() == QEvent::MouseButtonDblClick)
        return static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton;
    return QObject::eventFilter(watched, event);
}

void Launcher::sortSelectionList()
{
    storedPrograms_.sortSelectionList();
}

void Launcher::execute()
{
    // The last list clicked is tested first, so after a click on the stored programs the
    // multiple-selection option has no say.
    if (state_.lastListClicked == QLatin1String("Selection"))
        storedPrograms_.launch();
    else if (options_.multipleSelection())
        fileLaunch_.multipleFileLaunch();
    else
        fileLaunch_.singleFileLaunch();
}

// Unlike execute, this does not look at the last list clicked: even after a click on the stored
// programs it edits from the file lists.
void Launcher::edit()
{
    if (options_.multipleSelection())
        editorLaunch_.multipleFileEditor();
    else
        editorLaunch_.singleFileEditor();
}

} // namespace pelkora
