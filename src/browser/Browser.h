#pragma once

#include "browser/FileViewer.h"
#include "browser/FollowedFolder.h"
#include "state/FileAttributes.h"
#include "ui/DirectoryListView.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <optional>

namespace pelkora {

class DriveList;
class FileReader;
class FolderWatch;
class FileListView;
class Options;
class PathPanel;
struct ProgramState;

// The controls the browser wires and shows its results in.
struct BrowserControls {
    DriveList *drvCurrent = nullptr;
    DirectoryListView *dirCurrent = nullptr;
    FileListView *fleCurrent = nullptr;
    FileListView *fleMultipleCurrent = nullptr;
    PathPanel *pnlPath = nullptr;
    PreviewPane preview;
    // Whether the quarter layout is on; it shows no file list.
    std::function<bool()> quarterLayout;
};

// The drive, directory and file lists and the preview they drive.
class Browser final : public QObject {
    Q_OBJECT
public:
    Browser(BrowserControls controls, ProgramState &state, const Options &options, FileReader &reader,
            FolderWatch &watch);

    // Points every list at the start directory with the lists' initial
    // flags; the file lists read it at showStartDirectory().
    void start(const QByteArray &directory);
    // Reads the start directory into the file list in use, once the stored
    // options have set its patterns and flags.
    void showStartDirectory();

    // Opens the folder as the user does in the directory list and, once it
    // is read, chooses and shows the named file when it is listed.
    void openFolder(const QByteArray &folder, const QByteArray &chosenName);
    // Chooses and shows the named file once the list in use is read.
    void chooseFile(const QByteArray &name);

    // fleMultipleCurrent while multiple selection is on, else fleCurrent.
    FileListView *activeFileList() const;
    void driveChange(const QByteArray &directory);
    void syncFileList();
    void showSelectedFile(FileListView *list);
    // Shows the file as text with the word wrap and filter in use.
    void fileViewer(const QByteArray &path);
    void switchFileList();

private:
    // The attribute flags the five File Display Options ask for.
    AttributeFlags flagsFromOptions() const;
    // What a change on disk re-reads: never the choice, the preview or the path panel.
    void rereadFollowedFolder();
    // Runs startReads, which reads the directory list's path, and follows
    // that folder once the file list in use shows it.
    void readThenFollow(const std::function<void()> &startReads);

    BrowserControls controls_;
    ProgramState &state_;
    const Options &options_;
    FileViewer viewer_;
    FollowedFolder followed_;
    // From the start until the start directory is read.
    std::optional<DirectoryListView::SharingReads> startReads_;
};

} // namespace pelkora
