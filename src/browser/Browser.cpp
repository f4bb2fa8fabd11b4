#include "browser/Browser.h"

#include "state/Options.h"
#include "state/Paths.h"
#include "state/ProgramState.h"
#include "ui/DirectoryListView.h"
#include "ui/DriveList.h"
#include "ui/FileListView.h"
#include "ui/PathPanel.h"

#include <QPlainTextEdit>

namespace pelkora {

Browser::Browser(BrowserControls controls, ProgramState &state, const Options &options, FileReader &reader,
                 FolderWatch &watch)
    : controls_(std::move(controls)), state_(state), options_(options), viewer_(controls_.preview, reader),
      followed_(watch, [this] { rereadFollowedFolder(); })
{
    connect(controls_.drvCurrent, &DriveList::driveChanged, this, &Browser::driveChange);
    connect(controls_.dirCurrent, &DirectoryListView::pathChanged, this, [this](const QByteArray &path) {
        controls_.drvCurrent->followPath(path);
        readThenFollow([this] { syncFileList(); });
    });
    for (FileListView *list : {controls_.fleCurrent, controls_.fleMultipleCurrent}) {
        connect(list, &FileListView::itemClicked, this, [this, list] { showSelectedFile(list); });
        // One read of a folder serves both lists: the file list's brings the directory list's rows.
        list->setSubdirectoryTaker(
            [dirs = controls_.dirCurrent](const QByteArray &folder) { return dirs->subdirectoryPart(folder); });
    }
}

void Browser::start(const QByteArray &directory)
{
    // The directory list's rows come with the start directory's first read.
    startReads_.emplace(*controls_.dirCurrent);
    const QSignalBlocker blocker(controls_.dirCurrent);
    controls_.dirCurrent->setPath(directory);
    controls_.drvCurrent->followPath(directory);
    // Neither file list reads yet: the one in use reads once the stored
    // options are applied (showStartDirectory), the other when it is shown.
    for (FileListView *list : {controls_.fleCurrent, controls_.fleMultipleCurrent}) {
        list->park();
        list->setDirectoryAndFlags(directory, AttributeFlags{});
    }
}

void Browser::showStartDirectory()
{
    readThenFollow([this] {
        activeFileList()->unpark();
        startReads_.reset();
    });
}

void Browser::readThenFollow(const std::function<void()> &startReads)
{
    // Adding the watch walks the folder's cached entries in the kernel,
    // which for a large folder holds up the window: the folder is watched
    // once its files show, and what changed while it was read is told then.
    // The folder left is no longer followed meanwhile.
    followed_.follow({});
    const auto listingBegan = std::chrono::system_clock::now();
    startReads();
    activeFileList()->afterRead([this, path = controls_.dirCurrent->path(), listingBegan] {
        if (controls_.dirCurrent->path() == path)
            followed_.follow(path, listingBegan);
    });
}

void Browser::openFolder(const QByteArray &folder, const QByteArray &chosenName)
{
    controls_.dirCurrent->setPath(folder);
    if (!chosenName.isEmpty())
        chooseFile(chosenName);
}

void Browser::chooseFile(const QByteArray &name)
{
    FileListView *list = activeFileList();
    list->afterRead([this, list, name] {
        if (list->chooseName(name))
            showSelectedFile(list);
    });
}

void Browser::rereadFollowedFolder()
{
    // Both keep their current item and selection by name; the list not in use reads when shown.
    const DirectoryListView::SharingReads sharing(*controls_.dirCurrent);
    controls_.dirCurrent->refresh();
    activeFileList()->refresh();
}

FileListView *Browser::activeFileList() const
{
    return options_.multipleSelection() ? controls_.fleMultipleCurrent : controls_.fleCurrent;
}

AttributeFlags Browser::flagsFromOptions() const
{
    const FileDisplayOptions options = options_.fileDisplay();
    AttributeFlags flags;
    flags.normal = !options.exclusive;
    flags.readOnly = options.readOnly;
    flags.archive = options.archive;
    flags.system = options.system;
    flags.hidden = options.hidden;
    return flags;
}

void Browser::driveChange(const QByteArray &directory)
{
    controls_.dirCurrent->setPath(directory);
    state_.currentFilePath = controls_.dirCurrent->path();
}

void Browser::syncFileList()
{
    const AttributeFlags flags = flagsFromOptions();
    const DirectoryListView::SharingReads sharing(*controls_.dirCurrent);
    // Folders whose names start with "." show with hidden files.
    controls_.dirCurrent->setShowHidden(flags.hidden);
    activeFileList()->setDirectoryAndFlags(controls_.dirCurrent->path(), flags);
    state_.currentFilePath = controls_.dirCurrent->path();
}

void Browser::showSelectedFile(FileListView *list)
{
    const PreviewPane &pane = controls_.preview;
    state_.lastListClicked =
        list == controls_.fleMultipleCurrent ? QStringLiteral("Multiple") : QStringLiteral("Single");
    state_.currentFilePath = joinPath(list->directory(), list->currentItemName());
    controls_.pnlPath->setCaption(displayPath(state_.currentFilePath));
    clearIfMade(pane.txtDisplay3);
    clearIfMade(pane.txtDisplay2);
    viewer_.cancel();

    // The rule looks at the path's last three characters, case-sensitively.
    const QByteArray ending = state_.currentFilePath.right(3);
    if (ending == "bmp" || ending == "ico" || ending == "wmf") {
        viewer_.showPicture(state_.currentFilePath);
        return;
    }
    const bool executable = ending == "exe" || ending == "com";
    if (!executable || options_.displayExecutableFiles())
        fileViewer(state_.currentFilePath);
}

void Browser::fileViewer(const QByteArray &path)
{
    viewer_.showText(path, state_.wordWrapOff, options_.highBitFilter());
}

void Browser::switchFileList()
{
    const bool multiple = options_.multipleSelection();
    FileListView *shown = multiple ? controls_.fleMultipleCurrent : controls_.fleCurrent;
    FileListView *hidden = multiple ? controls_.fleCurrent : controls_.fleMultipleCurrent;
    // Patterns and directory first: a parked list then reads once, when shown.
    shown->setPatternText(options_.fileTypes());
    syncFileList();
    // The quarter layout shows neither list; it brings the active one back when left.
    shown->setVisible(!controls_.quarterLayout());
    hidden->hide();
    hidden->park();
    shown->unpark();
    // The file chosen is the one the list shows once read.
    shown->afterRead([this, shown, multiple] {
        showSelectedFile(shown);
        if (multiple) {
            viewer_.cancel();
            clearIfMade(state_.wordWrapOff ? controls_.preview.txtDisplay3 : controls_.preview.txtDisplay2);
        }
    });
}

} // namespace pelkora
