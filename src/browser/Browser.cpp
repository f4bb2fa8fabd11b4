#include "browser/Browser.h"

#include "app/MainWindow.h"
#include "state/ProgramState.h"
#include "ui/DirectoryListView.h"
#include "ui/DriveList.h"
#include "ui/FileListView.h"
#include "browser/FileViewer.h"
#include "ui/PathPanel.h"
#include "state/Paths.h"
#include "prefs/PreferencesWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace pelkora {

Browser::Browser(MainWindow &main, PreferencesWindow &preferences, ProgramState &state)
    : main_(main), preferences_(preferences), state_(state)
{
    connect(main_.drvCurrent, &DriveList::driveChanged, this, &Browser::driveChange);
    connect(main_.dirCurrent, &DirectoryListView::pathChanged, this, [this](const QByteArray &path) {
        main_.drvCurrent->followPath(path);
        syncFileList();
    });
    for (FileListView *list : {main_.fleCurrent, main_.fleMultipleCurrent})
        connect(list, &FileListView::itemClicked, this, [this, list] { showSelectedFile(list); });
}

void Browser::start(const QByteArray &directory)
{
    const QSignalBlocker blocker(main_.dirCurrent);
    main_.dirCurrent->setPath(directory);
    main_.drvCurrent->followPath(directory);
    for (FileListView *list : {main_.fleCurrent, main_.fleMultipleCurrent})
        list->setDirectoryAndFlags(directory, AttributeFlags{});
}

FileListView *Browser::activeFileList() const
{
    return preferences_.chkMultiSelect->isChecked() ? main_.fleMultipleCurrent : main_.fleCurrent;
}

AttributeFlags Browser::flagsFromOptions() const
{
    const auto &options = main_.chkFileDisplayOptions;
    AttributeFlags flags;
    flags.normal = !options[0]->isChecked();
    flags.readOnly = options[1]->isChecked();
    flags.archive = options[2]->isChecked();
    flags.system = options[3]->isChecked();
    flags.hidden = options[4]->isChecked();
    return flags;
}

PreviewPane Browser::previewPane() const
{
    return {main_.picDisplay, main_.txtDisplay2, main_.txtDisplay3};
}

bool Browser::quarterLayout() const
{
    return main_.mnuQuarter->isChecked();
}

void Browser::driveChange(const QByteArray &directory)
{
    main_.dirCurrent->setPath(directory);
    state_.currentFilePath = main_.dirCurrent->path();
}

void Browser::syncFileList()
{
    const AttributeFlags flags = flagsFromOptions();
    activeFileList()->setDirectoryAndFlags(main_.dirCurrent->path(), flags);
    state_.currentFilePath = main_.dirCurrent->path();
    // Folders whose names start with "." show with hidden files.
    main_.dirCurrent->setShowHidden(flags.hidden);
}

void Browser::showSelectedFile(FileListView *list)
{
    state_.lastListClicked = list == main_.fleMultipleCurrent ? QStringLiteral("Multiple") : QStringLiteral("Single");
    state_.currentFilePath = joinPath(list->directory(), list->currentItemName());
    main_.pnlPath->setCaption(displayPath(state_.currentFilePath));
    main_.txtDisplay3->setPlainText(QString());
    main_.txtDisplay2->setPlainText(QString());

    // The rule looks at the path's last three characters, case-sensitively.
    const QByteArray ending = state_.currentFilePath.right(3);
    if (ending == "bmp" || ending == "ico" || ending == "wmf") {
        showPicture(previewPane(), state_.currentFilePath);
        return;
    }
    const bool executable = ending == "exe" || ending == "com";
    if (!executable || main_.chkExecutable->isChecked())
        fileViewer(previewPane(), state_.currentFilePath, state_.wordWrapOff, main_.chkHighBitFilter->isChecked());
}

void Browser::switchFileList()
{
    const bool multiple = preferences_.chkMultiSelect->isChecked();
    FileListView *shown = multiple ? main_.fleMultipleCurrent : main_.fleCurrent;
    FileListView *hidden = multiple ? main_.fleCurrent : main_.fleMultipleCurrent;
    // The quarter layout shows neither list; it brings the active one back when left.
    shown->setVisible(!quarterLayout());
    hidden->hide();
    shown->setPatternText(preferences_.txtFileTypes->text());
    syncFileList();
    showSelectedFile(shown);
    main_.mnuMultiSelect->setChecked(multiple);
    if (multiple)
        (state_.wordWrapOff ? main_.txtDisplay3 : main_.txtDisplay2)->setPlainText(QString());
}

} // namespace pelkora
