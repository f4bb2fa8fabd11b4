#include "launcher/Launcher.h"

#include "app/MainWindow.h"
#include "state/ProgramState.h"
#include "ui/FileListView.h"
#include "launcher/SelectionEditDialog.h"
#include "prefs/PreferencesWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace pelkora {
namespace {

constexpr int kRightButton = 2;

} // namespace

Launcher::Launcher(ProgramContext context)
    : context_(context), fileLaunch_(context), storedPrograms_(context), editorLaunch_(context)
{
    MainWindow &main = context_.main;
    connect(main.fleCurrent, &FileListView::itemDoubleClicked, this, [this] { fileLaunch_.singleFileLaunch(); });
    connect(main.fleMultipleCurrent, &FileListView::itemDoubleClicked, this,
            [this] { fileLaunch_.multipleFileLaunch(); });
    connect(main.fleCurrent, &FileListView::rightButtonPressed, this,
            [this] { editorLaunch_.singleFileEditor(kRightButton); });
    connect(main.fleMultipleCurrent, &FileListView::rightButtonPressed, this,
            [this] { editorLaunch_.multipleFileEditor(kRightButton); });
    connect(main.lstSelection, &QListWidget::itemDoubleClicked, this, [this] { storedPrograms_.launch(); });
    main.lstSelection->viewport()->installEventFilter(this);
    connect(main.cmdAdd, &QPushButton::clicked, this, [this] { storedPrograms_.add(); });
    connect(main.cmdClear, &QPushButton::clicked, this, [this] { storedPrograms_.clear(); });
    connect(main.cmdEdit, &QPushButton::clicked, this,
            [this] { editSelectedEntries(context_, [this] { sortSelectionList(); }); });
    connect(main.mnuFileItem[0], &QAction::triggered, this, &Launcher::execute);
    connect(main.mnuFileItem[1], &QAction::triggered, this, &Launcher::edit);
}

bool Launcher::eventFilter(QObject *watched, QEvent *event)
{
    // Only the left button's double-click launches; another button's second
    // press does nothing more than its first.
    if (watched == context_.main.lstSelection->viewport() && event->type() == QEvent::MouseButtonDblClick)
        return static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton;
    return QObject::eventFilter(watched, event);
}

void Launcher::sortSelectionList()
{
    storedPrograms_.sortSelectionList();
}

bool Launcher::multipleSelection() const
{
    return context_.preferences.chkMultiSelect->isChecked();
}

void Launcher::execute()
{
    if (context_.state.lastListClicked == QLatin1String("Selection"))
        storedPrograms_.launch();
    else if (multipleSelection())
        fileLaunch_.multipleFileLaunch();
    else
        fileLaunch_.singleFileLaunch();
}

void Launcher::edit()
{
    if (multipleSelection())
        editorLaunch_.multipleFileEditor(kRightButton);
    else
        editorLaunch_.singleFileEditor(kRightButton);
}

} // namespace pelkora
