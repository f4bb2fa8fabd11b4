/*
 * Builds the program's parts in dependency order, brings them to their stored state, shows the
 * main window and ends the process through a single method. startUp() first makes the windows,
 * option table and browser, then the parts that work on them, then reads the configuration, and
 * only after that shows the window. Handlers connected on the way look up members such as
 * configuration_ when they run, not when they are connected. ended_ is shared by the quit path,
 * the key handler and the later starts; once it is set, a second quit does nothing.
 */
#include "app/Program.h"

#include "app/Configuration.h"
#include "app/HelpAndAbout.h"
#include "app/KeyPreview.h"
#include "app/LaterStarts.h"
#include "app/MainWindow.h"
#include "app/OptionBindings.h"
#include "app/OptionMirroring.h"
#include "app/ProgramIcon.h"
#include "app/ScreenLayouts.h"
#include "app/WindowOptions.h"
#include "browser/Browser.h"
#include "browser/FileTypes.h"
#include "browser/FileTypesDialog.h"
#include "fileops/FileOperations.h"
#include "launcher/Launcher.h"
#include "platform/ConfigFolder.h"
#include "platform/OwnerNames.h"
#include "platform/SessionChannel.h"
#include "platform/ShellLauncher.h"
#include "prefs/PreferencesDialog.h"
#include "prefs/PreferencesWindow.h"
#include "prefs/TitleClock.h"
#include "ui/CommandQueue.h"
#include "ui/FileListView.h"
#include "ui/FirstPaint.h"
#include "ui/IconThemeIndexes.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSysInfo>
#include <QTimer>

namespace pelkora {

// main_ comes last, so the icon theme indexes and the icon decoding are already in place while the
// window is built. The order that counts is that of the members in the class, which this list
// follows.
Program::Program(Services services, QByteArray startDirectory, std::function<void()> endProgram,
                 QByteArray startChoice)
    : services_(services), startDirectory_(std::move(startDirectory)), startChoice_(std::move(startChoice)),
      endProgram_(std::move(endProgram)), commands_(std::make_unique<CommandQueue>()),
      iconThemeIndexes_(std::make_unique<IconThemeIndexes>(IconThemeIndexes::current())),
      iconRead_(std::make_unique<ProgramIconRead>()),
      main_(std::make_unique<MainWindow>(services.volumes, services.directoryReader))
{
}

Program::~Program() = default;

// Has to run before the accessors for the parts made here are used, since they dereference
// pointers that are null until then.
void Program::startUp()
{
    state_.platformText = QCoreApplication::translate("Program", "%1-bit").arg(QSysInfo::WordSize);
    state_.releaseText = QCoreApplication::translate("Program", "Version 2.03 - Released 5th May 1996");
    main_->move(0, 0);
    state_.titleText = QCoreApplication::translate("Program", "Pelkora");

    preferences_ = new PreferencesWindow(services_.shell.defaultTextEditor(), main_.get());
    options_ = std::make_unique<WindowOptions>(*main_, *preferences_);
    optionBindings_ = std::make_unique<OptionBindings>(*main_, *preferences_);
    state_.wordWrapOff = !preferences_->chkWordWrap->isChecked();
    MainWindow &m = *main_;
    browser_ = std::make_unique<Browser>(
        BrowserControls{m.drvCurrent, m.dirCurrent, m.fleCurrent, m.fleMultipleCurrent, m.pnlPath,
                        {m.picDisplay, &m.txtDisplay2, &m.txtDisplay3},
                        [&m] { return m.mnuQuarter->isChecked(); }},
        state_, *options_, services_.fileReader, services_.folderWatch);
    browser_->start(startDirectory_);
    // takeEffect() calls the browser, so the option handlers are connected only once it exists.
    optionMirroring_ = std::make_unique<OptionMirroring>(*optionBindings_, *browser_, state_);
    createPreferencesDialog();
    titleClock_ = std::make_unique<TitleClock>(TitleClock::Parts{*preferences_, *main_, state_, services_.clock});
    layouts_ = std::make_unique<ScreenLayouts>(*main_, *browser_);
    // icons() waits for the decoding thread and empties its future, so it is called once and the
    // reader is dropped right after.
    helpAndAbout_ = std::make_unique<HelpAndAbout>(*main_, state_, services_.help, iconRead_->icons());
    iconRead_.reset();
    launcher_ = std::make_unique<Launcher>(Launcher::Parts{
        .mainWindow = main_.get(),
        .dirCurrent = main_->dirCurrent,
        .fleCurrent = main_->fleCurrent,
        .fleMultipleCurrent = main_->fleMultipleCurrent,
        .lstSelection = main_->lstSelection,
        .pnlPath = main_->pnlPath,
        .cmdAdd = main_->cmdAdd,
        .cmdEdit = main_->cmdEdit,
        .cmdClear = main_->cmdClear,
        .mnuExecute = main_->mnuFileItem[0],
        .mnuEdit = main_->mnuFileItem[1],
        .state = state_,
        .options = *options_,
        .messages = services_.messages,
        .shell = services_.shell,
        .commands = services_.commands,
        .help = services_.help,
        .currentDirectory = services_.currentDirectory,
        .files = services_.files,
        .queue = *commands_,
        .showPreview = [this](const QByteArray &path) { browser_->fileViewer(path); },
    });
    // The lambda asks for the active list at each refresh, because the Multiple Selection option
    // can switch lists later.
    fileOperations_ = std::make_unique<FileOperations>(
        FileOperationControls{main_.get(), main_->mnuDeleteFile, main_->mnuReName, main_->mnuNewFile,
                              main_->lblDeleteNote, main_->fleCurrent, main_->fleMultipleCurrent},
        FileOperationServices{state_, services_.messages, services_.help, services_.files, services_.trash,
                              *commands_},
        *options_, [this] { browser_->activeFileList()->refresh(); });
    QObject::connect(preferences_->chkMoveToTrash, &QCheckBox::stateChanged, fileOperations_.get(),
                     &FileOperations::showDeleteNote);
    connectMainWindow();
    // mainBoxChanged() copies a main window box to its Preferences box only while this flag is
    // down, so it is cleared before the stored settings are read.
    state_.fromPreferences = false;
    clockTick();

    state_.listingFilePath = Configuration::listingFilePath(services_.config.path());
    configuration_ = std::make_unique<Configuration>(
        SettingsControls{*main_, *preferences_, *browser_, *layouts_, *optionBindings_}, state_, services_);
    // The order matters from here to the choice of a file: the stored options decide the layout
    // and the active list, and startChoice_ names a file of the directory shown just before it.
    readConfiguration();
    launcher_->sortSelectionList();
    applyScreenSizeFromMarks();
    browser_->showStartDirectory();
    if (!startChoice_.isEmpty())
        browser_->chooseFile(startChoice_);

    // The directory list's first layout looks up the icon theme's folder icon.
    showWindowBeforeChild(*main_->dirCurrent, [this] {
        if (configuration_->startMinimised())
            main_->showMinimized();
        else
            main_->show();
    });
    // The list's rows have asked for their icon.
    iconThemeIndexes_->letGo();
    main_->tmrClock->start();
    // Once laterStarts_ is set, the handler of listenForLaterStarts() passes folders on at once.
    // One that came earlier is taken now, and the exchange empties its place.
    laterStarts_ = std::make_unique<LaterStarts>(LaterStarts::Parts{
        *main_, *browser_, services_.directoryReader, [this] { return ended_; }});
    if (earlyHandOver_)
        laterStarts_->take(*std::exchange(earlyHandOver_, std::nullopt));
}

// Until laterStarts_ exists, a hand-over is kept in earlyHandOver_, where a newer one replaces the
// one before. The handler holds this, so the channel must not call it once the program object is
// gone.
void Program::listenForLaterStarts(SessionChannel &channel)
{
    channel.listen([this](const HandOver &handOver) {
        if (laterStarts_)
            laterStarts_->take(handOver);
        else
            earlyHandOver_ = handOver;
    });
}

// Needs browser_ and preferences_, so it can be called only after startUp() has made them.
FileTypesDialogPlaces Program::fileTypesPlaces()
{
    return {{*browser_, preferences_->txtFileTypes, preferences_->chkFileTypesSave, services_.messages},
            state_,
            services_.help};
}

void Program::createPreferencesDialog()
{
    const FileTypesDialogPlaces fileTypes = fileTypesPlaces();
    preferencesDialog_ = std::make_unique<PreferencesDialog>(PreferencesDialog::Parts{
        *preferences_, *main_, main_->mnuPreferences, state_, services_.help, optionBindings_->cancelOrder(),
        [fileTypes](QWidget &parent) { openFileTypesDialog(fileTypes, &parent); },
        [fileTypes](const QString &text, bool saveFileTypes) {
            return applyFileTypes(fileTypes.targets, text, saveFileTypes);
        }});
}

// The Quit button, mnuFileItem[3] and closing the window all end in quitProgram(). main_ is the
// context of the connections, so they go with the window.
void Program::connectMainWindow()
{
    const FileTypesDialogPlaces fileTypes = fileTypesPlaces();
    QObject::connect(main_->mnuFileOpen, &QAction::triggered, main_.get(),
                     [this, fileTypes] { openFileTypesDialog(fileTypes, main_.get()); });
    QObject::connect(main_->cmdQuit, &QPushButton::clicked, main_.get(), [this] { quitProgram(); });
    QObject::connect(main_->mnuFileItem[3], &QAction::triggered, main_.get(), [this] { quitProgram(); });
    QObject::connect(main_->mnuSaveINIFile, &QAction::triggered, main_.get(),
                     [this] { configuration_->saveAllSettings(); });
    QObject::connect(main_->tmrClock, &QTimer::timeout, main_.get(), [this] { clockTick(); });
    main_->setCloseHandler([this] { quitProgram(); });
    // Esc is the window's cancel key wherever the focus is, even when the
    // Quit button lies outside the visible window.
    keyPreview_ = std::make_unique<KeyPreview>(*main_, [this](QKeyEvent &key) {
        if (ended_)
            return false;
        if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
            // Going through the button keeps Esc and a click on one path; click() does nothing
            // while the button is disabled.
            main_->cmdQuit->click();
            return true;
        }
        // Delete, with any shift state, deletes and then reaches the control as usual.
        if (key.key() == Qt::Key_Delete)
            fileOperations_->deleteKeyPressed();
        return false;
    });
}

void Program::clockTick()
{
    titleClock_->tick();
}

// A corrupt listing file or a stored value that cannot be applied resets the
// configuration, and the reading starts again on the fresh one; what was
// read and applied before the fault stays.
void Program::readConfiguration()
{
    // If the first pass fails, the configuration is reset and the second pass reads the fresh one.
    // A failure in the second pass ends the loop without another reset, so a fault that persists
    // cannot repeat for ever.
    for (int pass = 0; pass < 2; ++pass) {
        bool whole = configuration_->readListingFile();
        readOwnerNames();
        // The settings are skipped after a bad listing file, but the owner names are read either
        // way.
        if (whole)
            whole = configuration_->loadSettings();
        if (whole)
            return;
        // What still cannot be read after the reset was said with it.
        if (pass == 0)
            configuration_->handleCorruptConfiguration();
    }
}

void Program::readOwnerNames()
{
    // Names that cannot be read leave the About box's labels empty.
    if (const std::optional<OwnerInfo> info = services_.owner.read()) {
        state_.ownerName = info->owner;
        state_.organisationName = info->organisation;
    }
}

// The stored layout was applied before the options that decide the active
// file list; this pass applies it again with their final values.
void Program::applyScreenSizeFromMarks()
{
    // Each layout method leaves just its own mark set, so after quarterScreen() the two tests
    // below fail and no second layout is applied.
    if (main_->mnuQuarter->isChecked())
        layouts_->quarterScreen();
    if (main_->mnuHalf->isChecked())
        layouts_->halfScreen();
    if (main_->mnuFull->isChecked())
        layouts_->fullScreen();
}

void Program::quitProgram()
{
    if (ended_)
        return;
    // Set before the steps below, so that a call arriving while they run returns at once and
    // endProgram_ is not run twice.
    ended_ = true;
    // A command waiting for the disk is left to its thread; nothing of it applies.
    commands_->abandon();
    if (main_->mnuSaveSettings->isChecked())
        configuration_->saveAllSettings();
    main_->tmrClock->stop();
    endProgram_();
}

} // namespace pelkora
