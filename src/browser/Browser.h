#pragma once

#include "state/FileAttributes.h"

#include <QByteArray>
#include <QObject>

namespace pelkora {

class FileListView;
class MainWindow;
class PreferencesWindow;
struct ProgramState;
struct PreviewPane;

// The drive, directory and file lists and the preview they drive.
class Browser final : public QObject {
    Q_OBJECT
public:
    Browser(MainWindow &main, PreferencesWindow &preferences, ProgramState &state);

    // Shows the start directory in every list with the lists' initial flags.
    void start(const QByteArray &directory);

    // fleMultipleCurrent while multiple selection is on, else fleCurrent.
    FileListView *activeFileList() const;
    void driveChange(const QByteArray &directory);
    void syncFileList();
    void showSelectedFile(FileListView *list);
    void switchFileList();

private:
    // The attribute flags the five File Display Options ask for.
    AttributeFlags flagsFromOptions() const;
    PreviewPane previewPane() const;
    bool quarterLayout() const;

    MainWindow &main_;
    PreferencesWindow &preferences_;
    ProgramState &state_;
};

} // namespace pelkora
