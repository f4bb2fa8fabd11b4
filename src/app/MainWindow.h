/*
 * Declares the main window with its controls as public pointers, so that other code can connect to
 * their signals and read or change them directly. The constructor fills them through the private
 * create steps, apart from the two text panes, which are made when first needed. The window keeps
 * little state of its own beyond the close handler.
 */
#pragma once

#include "ui/LaterControl.h"

#include <QMainWindow>

#include <array>
#include <functional>

// Forward declarations are enough for pointers and references; code that uses a control must
// include its header.
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListView;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace pelkora {

class DirectoryListView;
class DriveList;
class FileListView;
class PathPanel;
class PictureBox;
class SeparatorLine;
class Volumes;
class DirectoryReader;

// frmMain: the main window and its controls. Behaviour lives with each
// subsystem, wired to these controls.
class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Volumes &volumes, const DirectoryReader &reader);
    ~MainWindow() override;

    // Run when the window is closed by any means; the close always goes on.
    void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

    // The client area at creation, in twips.
    static constexpr int kClientWidthTwips = 11130;
    // Excludes the menu bar, whose height the constructor adds when it sizes the window.
    static constexpr int kClientHeightTwips = 7500;

    // These pointers do not own their controls: Qt deletes the children along with their parent,
    // so nobody should delete them through here. They are set once the constructor has finished.
    DriveList *drvCurrent = nullptr;
    DirectoryListView *dirCurrent = nullptr;
    FileListView *fleCurrent = nullptr;
    FileListView *fleMultipleCurrent = nullptr;
    QListView *lstSelection = nullptr;  // shows the stored programs
    PathPanel *pnlPath = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdClear = nullptr;
    PictureBox *picDisplay = nullptr;
    // Hidden until a file is previewed: made then, both at once.
    LaterControl<QPlainTextEdit> txtDisplay2{[this] { createTextPanes(); }};
    // The lambdas hold this window's address, which stays valid because a QObject can be neither
    // copied nor moved.
    LaterControl<QPlainTextEdit> txtDisplay3{[this] { createTextPanes(); }};
    QGroupBox *fraOptions = nullptr;
    QCheckBox *chkHighBitFilter = nullptr;
    QCheckBox *chkDeletions = nullptr;
    QCheckBox *chkMinimise = nullptr;
    QCheckBox *chkExecutable = nullptr;
    QLabel *lblDeleteNote = nullptr;
    QGroupBox *fraDisplay = nullptr;
    QLabel *lblFileOptions = nullptr;
    // By index: 0 exclusive, 1 read only, 2 archive, 3 system, 4 hidden.
    std::array<QCheckBox *, 5> chkFileDisplayOptions{};
    QPushButton *cmdHelp = nullptr;
    QPushButton *cmdQuit = nullptr;
    QTimer *tmrClock = nullptr;
    std::array<SeparatorLine *, 6> lines{};  // Line1 to Line6

    QMenu *mnuFile = nullptr;
    QAction *mnuFileOpen = nullptr;
    QAction *mnuDeleteFile = nullptr;
    QAction *mnuReName = nullptr;
    QAction *mnuNewFile = nullptr;
    // Index 2 is a separator; 0, 1 and 3 are Execute, Edit and Exit.
    std::array<QAction *, 4> mnuFileItem{};
    QMenu *mnuOptions = nullptr;
    QAction *mnuSaveINIFile = nullptr;
    QMenu *mnuScreenSize = nullptr;
    QAction *mnuFull = nullptr;
    QAction *mnuHalf = nullptr;
    QAction *mnuQuarter = nullptr;
    QAction *mnuPreferences = nullptr;
    QAction *mnuLine = nullptr;
    QMenu *mnuGeneral = nullptr;
    QAction *mnuHighBitFilter = nullptr;
    QAction *mnuConfirmDeletions = nullptr;
    QAction *mnuMinimiseOnLaunch = nullptr;
    QAction *mnuDisplayExecutableFiles = nullptr;
    // Unlike the four items above, this one and the next two have no check box in the window.
    QAction *mnuWordWrap = nullptr;
    QAction *mnuMultiSelect = nullptr;
    QAction *mnuSaveSettings = nullptr;
    QMenu *mnuFileDisplay = nullptr;
    QAction *mnuExclusiveDisplay = nullptr;
    QAction *mnuReadOnlyfiles = nullptr;
    QAction *mnuSystemFiles = nullptr;
    QAction *mnuArchiveFiles = nullptr;
    QAction *mnuHiddenFiles = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuContents = nullptr;
    QAction *mnuVersion = nullptr;
    std::array<QAction *, 1> mnuHelpItem{};

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The create steps run in the order declared here, except createTextPanes, which waits for a
    // first use. It relies on picDisplay and the central widget, so it must not run before the
    // constructor has made them.
    void createBrowser(QWidget *client, Volumes &volumes, const DirectoryReader &reader);
    void createPreview(QWidget *client);
    void createTextPanes();
    void createOptionFrames(QWidget *client);
    void createButtonsAndLines(QWidget *client);
    void createMenus();

    // Empty until setCloseHandler is called; a later call replaces the earlier handler.
    std::function<void()> closeHandler_;
};

} // namespace pelkora
