/*
 * Tests how the program reads its listing file of stored programs and its settings file at
 * start-up, and how it writes them back on a quit or a save from the menu. Tests on
 * ConfigurationTest begin with a first run; fixtures derived from ConfiguredStart put files in
 * place before the start. Faults come from the fake file calls or from real links, folders, FIFOs,
 * locks and limits. The tests then compare the bytes on disk, the controls and the messages
 * collected in fakes.messages. restart() replaces the program but keeps the fakes, so files,
 * messages and injected failures carry over.
 */
#include "app/Configuration.h"
#include "browser/FileTypes.h"
#include "prefs/TitleClock.h"
#include "state/ListingFormat.h"
#include "support/ProgramFixture.h"
#include "ui/DirectoryListView.h"
#include "ui/DriveList.h"
#include "ui/FileListView.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QSettings>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace pelkora {
namespace {

// The paths are derived from the fake configuration folder through the program's own functions, so
// the tests look where the program writes.
class ConfigurationTest : public testing::ProgramFixture {
protected:
    QString folder() { return fakes.config.path(); }
    QString listingPath() { return Configuration::listingFilePath(folder()); }
    QString settingsPath() { return Configuration::settingsFilePath(folder()); }

    // The marker text lets a comparison tell a file that cannot be opened from an empty one.
    QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Replaces what the file held. The bytes reach the disk when the QFile is destroyed on return.
    // A failed ASSERT leaves only this helper, so the calling test carries on.
    void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Adds to the keys already stored, and writes the file when the QSettings object is destroyed.
    // Keys carry their group, as in "Settings/Title Year".
    void storeSettings(std::initializer_list<std::pair<const char *, const char *>> values)
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        for (const auto &[key, value] : values)
            settings.setValue(QLatin1String(key), QString::fromUtf8(value));
    }
    // The names come back with their group, so an empty list means that no key is left in the file
    // at all.
    QStringList storedKeys()
    {
        return QSettings(settingsPath(), QSettings::IniFormat).allKeys();
    }
    // The old program is destroyed before the new one is made, so two never overlap by accident.
    // quitProgram is not called here: a test that wants its changes saved must do so first.
    // Pointers to controls taken earlier are no longer valid afterwards.
    void restart()
    {
        program.reset();
        makeProgram();
        program->startUp();
    }
    PreferencesWindow &prefs() { return program->preferences(); }
};

// The files a test writes before the program starts.
class ConfiguredStart : public ConfigurationTest {
protected:
    // Turns the fixture's hook into prepare(), which is pure so that each derived fixture has to
    // state its starting files.
    void makeTree() override { prepare(); }
    virtual void prepare() = 0;
};

// With no listing file the program makes one without any message and starts on its first options.
TEST_F(ConfigurationTest, FirstRunMakesAFreshListingFile)
{
    // Spelled out byte for byte, where other tests use freshListingBytes(): a two-digit count and
    // CRLF line ends.
    EXPECT_EQ(read(listingPath()), "[LISTINGS]\r\nList Count=00\r\n");
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(main().lstSelection->model()->rowCount(), 0);
    EXPECT_TRUE(main().chkDeletions->isChecked());
    EXPECT_TRUE(main().chkMinimise->isChecked());
    EXPECT_FALSE(main().chkHighBitFilter->isChecked());
    EXPECT_TRUE(main().mnuFull->isChecked());
}

// Stores settings but no listing file. The missing listing file is what makes this start a first
// run.
class FirstRunWithOldSettings : public ConfiguredStart {
    void prepare() override { storeSettings({{"Settings/High Bit Filter", "1"}, {"Settings/Custom", "kept"}}); }
};

// The stored 1 for the filter is removed, not applied, while a key that the program does not know
// stays.
TEST_F(FirstRunWithOldSettings, ClearsTheProgramsKeysOnly)
{
    EXPECT_FALSE(main().chkHighBitFilter->isChecked());
    EXPECT_EQ(storedKeys(), QStringList{QStringLiteral("Settings/Custom")});
}

// Changes options through the main window, the menus and the preferences, quits, starts again and
// expects all of it back. The options that have several controls are checked in more than one
// place, since the reading has to bring them into step.
TEST_F(ConfigurationTest, OptionsPositionAndStoredProgramsSurviveARestart)
{
    main().chkDeletions->click();
    main().chkFileDisplayOptions[4]->click();
    prefs().optTitleMonth[1]->click();
    prefs().optTitleTimeFormat[0]->click();
    prefs().chkWordWrap->click();
    prefs().txtFileEditor->setText(QStringLiteral("\"/opt/my editor/run\""));
    main().mnuMultiSelect->trigger();
    prefs().chkMoveToTrash->click();
    const FileTypesTargets targets{browser(), prefs().txtFileTypes, prefs().chkFileTypesSave, fakes.messages};
    // Passing the pattern alone is not enough to have it stored; the saveFileTypes flag below has
    // to be on at the quit.
    ASSERT_TRUE(applyFileTypes(targets, QStringLiteral("*.txt"), true));
    state().saveFileTypes = true;
    // The comma inside a description tests the quoting, and -2 tests a count below zero. The
    // entries already stand in falling order of launches, 14 then -2, so the sorting at start-up
    // leaves them as they are and the lists can be compared directly.
    const std::vector<SelectionEntry> stored{{QStringLiteral("Editor, plain"), "/usr/bin/mousepad", QString(), 14},
                                             {QStringLiteral("Shell"), "/bin/sh", QStringLiteral("-c true"), -2}};
    for (const SelectionEntry &entry : stored)
        state().selectionList.append(entry);
    main().move(100, 200);
    // Ticked by hand, so that the test does not wait for a timer between the move and the quit.
    program->titleClock().tick();
    program->quitProgram();
    EXPECT_EQ(read(listingPath()), listingBytes(stored));

    restart();
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_FALSE(main().chkDeletions->isChecked());
    EXPECT_FALSE(main().mnuConfirmDeletions->isChecked());
    EXPECT_FALSE(prefs().chkConfirmDeletionsTab->isChecked());
    EXPECT_TRUE(main().chkFileDisplayOptions[4]->isChecked());
    EXPECT_TRUE(prefs().optTitleMonth[1]->isChecked());
    EXPECT_TRUE(prefs().optTitleTimeFormat[0]->isChecked());
    EXPECT_TRUE(prefs().chkWordWrap->isChecked());
    EXPECT_TRUE(prefs().chkMoveToTrash->isChecked());
    // This flag has the opposite sense to the check box: it is false while wrapping is on.
    EXPECT_FALSE(state().wordWrapOff);
    EXPECT_EQ(prefs().txtFileEditor->text(), QStringLiteral("\"/opt/my editor/run\""));
    EXPECT_TRUE(main().fleMultipleCurrent->isVisible());
    EXPECT_EQ(main().fleMultipleCurrent->patterns().text(), QStringLiteral("*.txt"));
    EXPECT_TRUE(state().saveFileTypes);
    EXPECT_EQ(main().pos(), QPoint(100, 200));
    EXPECT_EQ(state().selectionList.entries(), stored);
    EXPECT_EQ(main().lstSelection->model()->rowCount(), 2);
    EXPECT_TRUE(main().mnuSaveSettings->isChecked());
}

// Tries both ways of saving, the menu item and the quit, with a change to the options and one to
// the list. Neither file may differ by a byte.
TEST_F(ConfigurationTest, NothingIsWrittenWhileSaveOnExitIsOff)
{
    const QByteArray listing = read(listingPath());
    const QByteArray settings = read(settingsPath());
    main().mnuSaveSettings->trigger();
    main().chkDeletions->click();
    state().selectionList.append({QStringLiteral("A"), "/a", QString(), 1});
    main().mnuSaveINIFile->trigger();
    program->quitProgram();
    EXPECT_EQ(read(listingPath()), listing);
    EXPECT_EQ(read(settingsPath()), settings);
    restart();
    // The option is on again because switching it off was itself not saved.
    EXPECT_TRUE(main().mnuSaveSettings->isChecked());
    EXPECT_TRUE(main().chkDeletions->isChecked());
}

// Reads the value from the file while the program still runs, so a quit cannot have written it. A
// box that is on is stored as the text 1.
TEST_F(ConfigurationTest, SaveNowWritesAtOnce)
{
    main().chkHighBitFilter->click();
    main().mnuSaveINIFile->trigger();
    EXPECT_EQ(QSettings(settingsPath(), QSettings::IniFormat).value(QStringLiteral("Settings/High Bit Filter")),
              QStringLiteral("1"));
}

// A save that fails at any step leaves each file that it did not replace as
// it was, and its message says what was saved and what was not.
TEST_F(ConfigurationTest, AFailedSaveIsReportedAndLeavesTheOldFilesWhole)
{
    using Call = testing::FakeFileCalls::Call;
    // One failing file call and its outcome. The cases follow the order of a save: the listing
    // file, then the settings file, then the sync of the folder. A failure at the listing file
    // therefore replaces neither, one at the settings file leaves the listing file replaced, and
    // one at the folder comes after both were replaced.
    struct Case {
        const char *what;
        // The call to fail, a part of the name of the file it is made on, and the error number it
        // reports.
        testing::FakeFileCalls::Failure failure;
        // Whether the bytes on disk differ after the failed save. For a folder that could not be
        // synced both do, and the message warns of possible loss instead.
        bool listingReplaced;
        bool settingsReplaced;
        QString said;
    };
    const Case cases[] = {
        {"listing file full", {Call::Write, "Pelkora.ini", ENOSPC}, false, false,
         QStringLiteral("Pelkora.ini could not be written: No space left on device. Nothing was saved")},
        {"listing file not synced", {Call::Fsync, "Pelkora.ini", EIO}, false, false,
         QStringLiteral("Pelkora.ini could not be written: Input/output error. Nothing was saved")},
        {"settings file not created", {Call::CreateNew, "Pelkora.conf", EACCES}, true, false,
         QStringLiteral("The stored programs were saved. The options were not saved (")},
        {"settings rename", {Call::Rename, "Pelkora.conf", EIO}, true, false,
         QStringLiteral("The options were not saved (") + settingsPath()
             + QStringLiteral(" could not be written: Input/output error) and keep what was saved before.")},
        {"folder not synced", {Call::SyncFolder, "", EIO}, true, true,
         QStringLiteral("The stored programs were saved, but ") + folder()
             + QStringLiteral(" could not be synced: Input/output error: they may be lost if the computer stops now. "
                              "The options were saved, but")},
    };
    for (const Case &c : cases) {
        restart();
        endCount = 0;
        // Saves once before the failure is armed, so that both files exist with known contents to
        // compare against.
        main().chkHighBitFilter->click();
        main().mnuSaveINIFile->trigger();
        const QByteArray listing = read(listingPath());
        const QByteArray settings = read(settingsPath());
        // The fakes outlive each restart, so messages from earlier rounds would otherwise spoil
        // the count of one below.
        fakes.messages.shown.clear();
        fakes.files.failures = {c.failure};
        // One change for each file, to the list and to an option. Without both, an unchanged file
        // could not be told from one rewritten with the same bytes.
        state().selectionList.append({QStringLiteral("A"), "/a", QString(), 1});
        main().chkDeletions->click();
        program->quitProgram();
        fakes.files.failures.clear();
        ASSERT_EQ(fakes.messages.shown.size(), 1u) << c.what;
        EXPECT_EQ(fakes.messages.shown[0].title, QStringLiteral("Pelkora - Settings"));
        const QString &text = fakes.messages.shown[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Unable to Save the Settings - \r\n"))) << c.what;
        EXPECT_TRUE(text.contains(c.said)) << c.what << ": " << text.toStdString();
        EXPECT_EQ(read(listingPath()) != listing, c.listingReplaced) << c.what;
        EXPECT_EQ(read(settingsPath()) != settings, c.settingsReplaced) << c.what;
        // No temporary file may remain, whichever step failed.
        EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("*.new")}, QDir::Files), QStringList()) << c.what;
        // The program still ends once, although the save failed.
        EXPECT_EQ(endCount, 1);
    }
}

// A real write failure, without any fake: a file size limit lets the small
// listing file through and stops the settings file part way.
TEST_F(ConfigurationTest, ASettingsWriteThatFailsKeepsTheOldSettings)
{
    main().chkHighBitFilter->click();
    main().mnuSaveINIFile->trigger();
    const QByteArray settings = read(settingsPath());
    // The limit of 200 bytes set below only stops the settings file if that file is longer than
    // this.
    ASSERT_GT(settings.size(), 200);
    main().chkDeletions->click();
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error that the program can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered; the hard one stays, so an ordinary user may raise the soft
    // limit again.
    small.rlim_cur = 200;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    main().mnuSaveINIFile->trigger();
    ::setrlimit(RLIMIT_FSIZE, &old);
    // The limit and the handler belong to the whole process, so both are put back before the
    // checks and before other tests run.
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(read(settingsPath()), settings);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.shown[0].text.contains(QStringLiteral("The options were not saved (")));
    // A fresh file lacks the closing empty line that a save adds, so the extra line end shows that
    // the listing file was written. At 29 bytes it stays well below the limit.
    EXPECT_EQ(read(listingPath()), freshListingBytes() + "\r\n");
}

// The path alone is as long as the largest listing file allowed, so the header and the other
// fields push it over. The save is refused before the old file is touched, since the next start
// could not read such a list.
TEST_F(ConfigurationTest, AListTooLargeToReadBackIsNotWritten)
{
    const QByteArray listing = read(listingPath());
    state().selectionList.append({QStringLiteral("Huge"), QByteArray(kMaxListingBytes, 'p'), QString(), 1});
    program->quitProgram();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.shown[0].text.contains(QStringLiteral("Nothing was saved")));
    EXPECT_EQ(read(listingPath()), listing);
}

// Two copies saving at the same moment: each writes its own temporary file,
// so the last rename wins whole.
TEST_F(ConfigurationTest, TwoCopiesSavingAtOnceLeaveOneWholeFile)
{
    // A second program on the same services and so on the same configuration folder. Its callback
    // for the end does nothing, which keeps its quit apart from this one.
    Program other(fakes.services(), tree.path(), [] {});
    other.startUp();
    other.state().selectionList.append({QStringLiteral("Other"), "/other", QString(), 9});
    const std::vector<SelectionEntry> mine{{QStringLiteral("Mine, first"), "/mine/1", QStringLiteral("-x"), 3},
                                           {QStringLiteral("Mine, second"), "/mine/2", QString(), 2}};
    for (const SelectionEntry &entry : mine)
        state().selectionList.append(entry);
    bool interleaved = false;
    // Runs the other copy's whole quit in the middle of this copy's save. The name tells that the
    // write about to happen is on a temporary file, not on Pelkora.ini itself; the ASSERT below
    // proves that the two saves did overlap.
    fakes.files.beforeWrite = [&](const std::string &name) {
        interleaved = name.find("Pelkora.ini.") != std::string::npos;
        other.quitProgram();
    };
    program->quitProgram();
    ASSERT_TRUE(interleaved);
    // The entry "Other" is absent, unlike in the next test: there the other copy has finished
    // before this save begins.
    EXPECT_EQ(read(listingPath()), listingBytes(mine));
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("*.new")}, QDir::Files), QStringList());
}

// Both copies start from Shared with 2 launches. The other copy raises it to 6, adds Other with 9
// and quits. This copy still holds Shared with 2 and adds Mine with 3. Its quit must take over the
// other copy's additions and changes, giving Other 9, Shared 6 and Mine 3.
TEST_F(ConfigurationTest, AQuitKeepsWhatAnotherCopySavedMeanwhile)
{
    write(listingPath(), listingBytes({{QStringLiteral("Shared"), "/shared", QString(), 2}}));
    // Makes this copy read the shared list before the other one changes it; otherwise it would
    // have no common starting point to compare with.
    restart();
    Program other(fakes.services(), tree.path(), [] {});
    other.startUp();
    other.state().selectionList.append({QStringLiteral("Other"), "/other", QString(), 9});
    other.state().selectionList.replace(0, {QStringLiteral("Shared"), "/shared", QString(), 6});
    other.quitProgram();
    state().selectionList.append({QStringLiteral("Mine"), "/mine", QStringLiteral("-x"), 3});
    program->quitProgram();
    EXPECT_EQ(read(listingPath()), listingBytes({{QStringLiteral("Other"), "/other", QString(), 9},
                                                 {QStringLiteral("Shared"), "/shared", QString(), 6},
                                                 {QStringLiteral("Mine"), "/mine", QStringLiteral("-x"), 3}}));
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// The file holds Mine when the quit begins, but this copy put it there. Were it taken for another
// copy's addition, the entry that the user removed would come back.
TEST_F(ConfigurationTest, WhatThisCopyWroteItselfIsNoOtherCopysChange)
{
    state().selectionList.append({QStringLiteral("Mine"), "/mine", QString(), 3});
    main().mnuSaveINIFile->trigger();
    state().selectionList.removeAt(0);
    program->quitProgram();
    EXPECT_EQ(read(listingPath()), listingBytes({}));
}

TEST_F(ConfigurationTest, AnotherCopysCleanUpCannotTakeAFreshTemporaryFile)
{
    // In the moment between creating its temporary file and locking it, the
    // other copy's clean-up may hold that file's lock or have removed it.
    const std::vector<SelectionEntry> mine{{QStringLiteral("Mine"), "/mine", QString(), 3}};
    state().selectionList.append(mine[0]);
    // The two outcomes of the race: the file is gone by the time it is to be locked, or it is
    // there but locked by someone else.
    for (const bool removed : {true, false}) {
        int held = -1;
        std::string taken;
        // The hook acts as the other copy at the one moment that matters, right after the file is
        // created.
        fakes.files.afterCreate = [&](const std::string &name) {
            taken = name;
            if (removed) {
                ::unlink(name.c_str());
                return;
            }
            // A lock from flock belongs to the open file, not to the process. Opening the file a
            // second time therefore makes a lock that shuts out the program, though both run in
            // this process.
            held = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
            ::flock(held, LOCK_EX);
        };
        program->quitProgram();
        // Proves that the hook ran; without it the checks below would pass with no race at all.
        ASSERT_FALSE(taken.empty());
        // The test clears away the file it held, as its name would otherwise show up among the
        // leftovers, and closing it frees the lock.
        if (held >= 0) {
            ::unlink(taken.c_str());
            ::close(held);
        }
        EXPECT_TRUE(fakes.messages.shown.empty()) << removed;
        EXPECT_EQ(read(listingPath()), listingBytes(mine)) << removed;
        EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("*.new")}, QDir::Files), QStringList()) << removed;
        // The first round has quit the program, so the second needs a running one. It reads back
        // the list just saved, which is why the same bytes are expected again.
        restart();
        fakes.messages.shown.clear();
    }
}

// A linked file is written through to the file it leads to, beside it;
// each file keeps its mode.
TEST_F(ConfigurationTest, ASaveKeepsLinksAndModes)
{
    const QString real = folder() + QStringLiteral("/real/listing");
    ASSERT_TRUE(QDir().mkpath(folder() + QStringLiteral("/real")));
    ASSERT_TRUE(QFile::rename(listingPath(), real));
    // The link is relative and so is resolved from the configuration folder.
    ASSERT_EQ(::symlink("real/listing", QFile::encodeName(listingPath()).constData()), 0);
    // Saves once so that the settings file exists before its mode is set.
    main().mnuSaveINIFile->trigger();
    // Two different modes, so that a mode taken from the wrong file or from the umask would show.
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(settingsPath()).constData(), 0600), 0);
    const std::vector<SelectionEntry> stored{{QStringLiteral("Shell"), "/bin/sh", QString(), 1}};
    state().selectionList.append(stored[0]);
    main().chkHighBitFilter->click();
    program->quitProgram();
    EXPECT_TRUE(fakes.messages.shown.empty());
    // For a plain file symLinkTarget is empty, so this also fails if the save replaced the link
    // itself.
    EXPECT_EQ(QFileInfo(listingPath()).symLinkTarget(), real);
    EXPECT_EQ(read(real), listingBytes(stored));
    // The mask keeps the permission bits and drops the file type. A file that cannot be looked at
    // gives 0, which matches neither expected mode.
    const auto mode = [](const QString &path) {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0u;
    };
    EXPECT_EQ(mode(real), 0640u);
    EXPECT_EQ(mode(settingsPath()), 0600u);
    // QSettings writes a space in a key as %20 in its INI files.
    EXPECT_TRUE(read(settingsPath()).contains("High%20Bit%20Filter=1"));
    // The temporary file was made beside the target and must be gone from there too.
    EXPECT_EQ(QDir(folder() + QStringLiteral("/real")).entryList(QDir::Files), QStringList{QStringLiteral("listing")});
}

// At the next start, and at the next save, temporary files that killed
// saves left go; a save still running in another copy keeps its own, and a
// user's own files that look alike stay.
TEST_F(ConfigurationTest, TemporaryFilesOfAKilledSaveGoAtTheNextStartAndSave)
{
    // What must remain, in the order of entryList, by name without regard to case. The leftovers
    // written below have six letters or digits before ".new", as in "k1lLed". "mine" has four
    // characters, "backup1" has seven and "my-own" has a hyphen, so these count as the user's own
    // files. "RuNnin" has the right form and stays only because it is locked.
    const QStringList own{QStringLiteral("Pelkora.conf.backup1.new"), QStringLiteral("Pelkora.conf.my-own.new"),
                          QStringLiteral("Pelkora.ini.mine.new"), QStringLiteral("Pelkora.ini.RuNnin.new")};
    // The first round cleans up at a start, the second at a save; the files are written anew for
    // each.
    for (const bool start : {true, false}) {
        write(listingPath() + QStringLiteral(".k1lLed.new"), "[LISTINGS]\r\nList Co");
        write(settingsPath() + QStringLiteral(".k1lLed.new"), "[Settings]\n");
        write(listingPath() + QStringLiteral(".bad"), "kept");
        write(listingPath() + QStringLiteral(".mine.new"), "mine");
        write(settingsPath() + QStringLiteral(".my-own.new"), "mine too");
        write(settingsPath() + QStringLiteral(".backup1.new"), "and this");
        // A save still running in another copy holds a lock on its file.
        const QString running = listingPath() + QStringLiteral(".RuNnin.new");
        write(running, "[LISTINGS]");
        // The descriptor must stay open until the start or the save is over, since closing it
        // gives up the lock.
        const int held = ::open(QFile::encodeName(running).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        if (start)
            restart();
        else
            program->quitProgram();
        ::close(held);
        EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("*.new")}, QDir::Files), own) << start;
        EXPECT_EQ(read(listingPath() + QStringLiteral(".bad")), "kept") << start;
    }
}

// A valid listing file beside settings with one bad value in the middle. Title Month has three
// choices, 0 to 2, so 7 matches none of them.
class TitleMonthSeven : public ConfiguredStart {
    void prepare() override
    {
        write(listingPath(), "[LISTINGS]\r\nList Count=01\r\n\"A\",\"/a\",\"\",1\r\n\r\n");
        storeSettings({{"Settings/File Deletion", "0"},
                       {"Settings/Title Day Date", "1"},
                       {"Settings/Title Month", "7"},
                       {"Settings/Title Year", "0"},
                       {"Settings/Editor File", "vim"}});
    }
};

// The program reads its keys in an order of its own: File Deletion and Title Day Date come before
// Title Month, and Title Year and Editor File after it. The first two are applied, the last two
// are not, and then all stored keys are deleted.
TEST_F(TitleMonthSeven, StopsAtTheBadKeyAndResets)
{
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, QStringLiteral("Pelkora - Initialisation"));
    EXPECT_TRUE(fakes.messages.shown[0].text.startsWith(QStringLiteral("The Configuration File is Corrupt - \r\n")));
    EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Exclamation);
    // The second line names the key and says that what was applied stays.
    EXPECT_TRUE(fakes.messages.shown[0].text.contains(QStringLiteral("\"Title Month\" cannot be used")));
    EXPECT_TRUE(fakes.messages.shown[0].text.contains(QStringLiteral("options read before the fault keep their values")));
    // Keys before the bad one were applied; the rest kept their first states.
    EXPECT_FALSE(main().chkDeletions->isChecked());
    // The stored 1 was applied, so the second choice is on.
    EXPECT_TRUE(prefs().optTitleDay[1]->isChecked());
    // The stored 0 would have chosen the first button; the second being on shows that this key was
    // not reached.
    EXPECT_TRUE(prefs().optTitleYear[1]->isChecked());
    EXPECT_EQ(prefs().txtFileEditor->text(), QStringLiteral("test-editor"));
    EXPECT_TRUE(storedKeys().isEmpty());
    // The stored program read before the fault stays; the file is fresh.
    EXPECT_EQ(state().selectionList.count(), 1);
    EXPECT_EQ(read(listingPath()), freshListingBytes());
}

// Boxes accept 0 to 2, so 3 and -1 are just outside. Title Year has two choices, so 2 is the first
// value past them. Each must be refused by name instead of being used as an index or a state.
TEST_F(ConfigurationTest, AStoredStateOrChoicePastItsValuesIsACorruptConfiguration)
{
    const std::pair<const char *, const char *> cases[] = {
        {"High Bit Filter", "3"}, {"High Bit Filter", "-1"}, {"Multiple Selection", "3"},
        {"Title Year", "2"},      {"Title Month", "-1"},
    };
    for (const auto &[key, value] : cases) {
        fakes.messages.shown.clear();
        // The temporary QSettings object is destroyed at the end of this statement, which writes
        // the file before the restart. The round before has left no keys, so the bad one stands
        // alone.
        QSettings(settingsPath(), QSettings::IniFormat)
            .setValue(QStringLiteral("Settings/") + QLatin1String(key), QLatin1String(value));
        restart();
        ASSERT_EQ(fakes.messages.shown.size(), 1u) << key << " " << value;
        EXPECT_TRUE(fakes.messages.shown[0].text.contains(QStringLiteral("\"%1\" cannot be used").arg(QLatin1String(key))))
            << key << " " << value;
        EXPECT_FALSE(main().chkHighBitFilter->isChecked()) << key << " " << value;
        EXPECT_TRUE(storedKeys().isEmpty()) << key << " " << value;
    }
}

// The Trash option is stored after every key the program has always had: a
// bad value there leaves all of those applied.
class BadTrashValue : public ConfiguredStart {
    void prepare() override
    {
        // Without a listing file the start would be a first run, which clears the options instead
        // of reading them.
        write(listingPath(), freshListingBytes());
        storeSettings({{"Settings/Start Minimised", "Y"}, {"Settings/Move to Trash", "7"}});
    }
};

TEST_F(BadTrashValue, IsReadLast)
{
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.shown[0].text.contains(QStringLiteral("\"Move to Trash\" cannot be used")));
    // Start Minimised was read before the fault and applied, so the window starts minimised.
    EXPECT_TRUE(main().isMinimized());
    EXPECT_FALSE(prefs().chkMoveToTrash->isChecked());
}

// The header promises three entries but only two follow, so the fault is met after two good ones
// were read.
class ShortListing : public ConfiguredStart {
    void prepare() override
    {
        write(listingPath(), kBytes);
        storeSettings({{"Settings/High Bit Filter", "1"}});
    }

public:
    const QByteArray kBytes = "[LISTINGS]\r\nList Count=03\r\n\"A\",\"/a\",\"\",1\r\n\"B\",\"/b\",\"\",2\r\n\r\n";
};

// The damaged file is kept as ".bad" byte for byte, a fresh one takes its place, and the two
// entries live on in memory until the quit writes them.
TEST_F(ShortListing, KeepsTheDamagedFileAndWhatWasRead)
{
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(read(listingPath() + QStringLiteral(".bad")), kBytes);
    EXPECT_EQ(read(listingPath()), freshListingBytes());
    EXPECT_EQ(main().lstSelection->model()->rowCount(), 2);
    // The settings file had nothing wrong with it, yet a fault in the listing file resets the
    // options as well.
    EXPECT_FALSE(main().chkHighBitFilter->isChecked());
    EXPECT_TRUE(storedKeys().isEmpty());
    program->quitProgram();
    // Sorted by launch count at start-up, so B comes first.
    EXPECT_EQ(read(listingPath()), "[LISTINGS]\r\nList Count=02\r\n\"B\",\"/b\",\"\",2\r\n\"A\",\"/a\",\"\",1\r\n\r\n");
}

// A listing file that is there but cannot be read, whoever runs the test:
// a folder in its place.
class UnreadableListing : public ConfiguredStart {
    void prepare() override
    {
        // The inner folder serves as a mark: finding it under the ".bad" name shows that the very
        // same folder was moved there whole.
        ASSERT_TRUE(QDir().mkpath(listingPath() + QStringLiteral("/inside")));
        storeSettings({{"Settings/High Bit Filter", "1"}});
    }
};

// The obstacle is moved aside, not deleted, and a later quit must leave what was kept alone.
TEST_F(UnreadableListing, IsACorruptConfigurationAndIsNeverOverwritten)
{
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, QStringLiteral("Pelkora - Initialisation"));
    EXPECT_TRUE(fakes.messages.shown[0].text.contains(QStringLiteral("cannot be read")));
    EXPECT_TRUE(QFileInfo(listingPath() + QStringLiteral(".bad/inside")).isDir());
    EXPECT_EQ(read(listingPath()), freshListingBytes());
    EXPECT_FALSE(main().chkHighBitFilter->isChecked());
    EXPECT_TRUE(storedKeys().isEmpty());
    program->quitProgram();
    EXPECT_TRUE(QFileInfo(listingPath() + QStringLiteral(".bad/inside")).isDir());
}

// A listing file that is a link to a file gone (moved dotfiles): it
// cannot be read, and a fresh file must not be written through the link.
class DanglingListingLink : public ConfiguredStart {
    void prepare() override
    {
        // The target is never created, so opening the link to read fails although the link itself
        // is there.
        ASSERT_EQ(::symlink("moved.ini", QFile::encodeName(listingPath()).constData()), 0);
        storeSettings({{"Settings/High Bit Filter", "1"}});
    }
};

TEST_F(DanglingListingLink, IsACorruptConfigurationAndIsKeptAside)
{
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, QStringLiteral("Pelkora - Initialisation"));
    EXPECT_TRUE(fakes.messages.shown[0].text.contains(listingPath() + QStringLiteral(" cannot be read.")));
    // symLinkTarget gives an absolute path even though the link was made with a relative one.
    EXPECT_EQ(QFileInfo(listingPath() + QStringLiteral(".bad")).symLinkTarget(),
              folder() + QStringLiteral("/moved.ini"));
    EXPECT_FALSE(QFileInfo(listingPath()).isSymLink());
    EXPECT_EQ(read(listingPath()), freshListingBytes());
    // Writing through the link would have created this file.
    EXPECT_FALSE(QFileInfo::exists(folder() + QStringLiteral("/moved.ini")));
    EXPECT_FALSE(main().chkHighBitFilter->isChecked());
}

// A settings file that is there but cannot be read: a folder in its place.
class UnreadableSettings : public ConfiguredStart {
    // The listing file is missing here too, and still a single message is expected.
    void prepare() override { ASSERT_TRUE(QDir().mkpath(settingsPath() + QStringLiteral("/inside"))); }
};

TEST_F(UnreadableSettings, IsACorruptConfigurationAndIsKeptAside)
{
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, QStringLiteral("Pelkora - Initialisation"));
    EXPECT_TRUE(fakes.messages.shown[0].text.contains(settingsPath() + QStringLiteral(" cannot be read.")));
    EXPECT_TRUE(fakes.messages.shown[0].text.contains(settingsPath() + QStringLiteral(".bad")));
    EXPECT_TRUE(QFileInfo(settingsPath() + QStringLiteral(".bad/inside")).isDir());
    // With the folder out of the way an ordinary settings file can be written, and the change made
    // now must reach it.
    main().chkHighBitFilter->click();
    program->quitProgram();
    EXPECT_TRUE(QFileInfo(settingsPath() + QStringLiteral(".bad/inside")).isDir());
    EXPECT_EQ(QSettings(settingsPath(), QSettings::IniFormat).value(QStringLiteral("Settings/High Bit Filter")),
              QStringLiteral("1"));
}

// A configuration folder in which nothing can be made or renamed, with no
// files yet or with a damaged listing file and stored options.
struct UnwritableFolderCase {
    // Also serves as the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char *name;
    // False for an empty folder, true for a folder with a damaged listing file and stored options.
    bool damaged;
    // Parts that the message must contain, with %1 in place of the path of the listing file, which
    // is not known until the test runs.
    std::vector<QString> said;
};

// GoogleTest finds this by argument type and prints the case's name when a test fails, instead of
// the raw bytes of the struct.
void PrintTo(const UnwritableFolderCase &c, std::ostream *out)
{
    *out << c.name;
}

class UnwritableFolder : public ConfiguredStart, public ::testing::WithParamInterface<UnwritableFolderCase> {
protected:
    void prepare() override
    {
        if (GetParam().damaged) {
            // Differs from a fresh file only in the lower-case header, which is enough for it to
            // be refused.
            write(listingPath(), "[listings]\r\nList Count=00\r\n");
            storeSettings({{"Settings/High Bit Filter", "1"}});
        }
        using Call = testing::FakeFileCalls::Call;
        // "Pelkora" begins the names of both files, so creating and renaming fail for either. Set
        // before the start, because the start is what is tested.
        fakes.files.failures = {{Call::CreateNew, "Pelkora", EACCES}, {Call::Rename, "Pelkora", EACCES}};
    }
};

// One message, which says what could not be done and claims nothing that was not.
TEST_P(UnwritableFolder, SaysOnceWhatCouldNotBeDone)
{
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    const QString &text = fakes.messages.shown[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("The Configuration File is Corrupt - \r\n")));
    // arg replaces every %1 in a part, so a text that names the file twice works.
    for (const QString &part : GetParam().said)
        EXPECT_TRUE(text.contains(part.arg(listingPath()))) << part.toStdString() << " in " << text.toStdString();
    // Phrases that report success. With every attempt refused, none of them may appear.
    for (const char *claim : {"was kept", "was made", "were deleted"})
        EXPECT_FALSE(text.contains(QLatin1String(claim))) << claim << " in " << text.toStdString();
    // The program must open its window even when it can neither read nor write its configuration.
    EXPECT_TRUE(main().isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    FirstRunOrDamaged, UnwritableFolder,
    ::testing::Values(UnwritableFolderCase{"FirstRun",
                                           false,
                                           {QStringLiteral("%1 is missing. No fresh listing file could be made: %1 "
                                                           "could not be written: Permission denied.")}},
                      UnwritableFolderCase{"Damaged",
                                           true,
                                           {QStringLiteral("%1 does not hold a list the program can read. The listing "
                                                           "file could not be kept as %1.bad: Permission denied."),
                                            QStringLiteral("No fresh listing file could be made: %1 could not be "
                                                           "written: Permission denied."),
                                            QStringLiteral("The stored options could not be deleted: ")}}),
    [](const ::testing::TestParamInfo<UnwritableFolderCase> &c) { return std::string(c.param.name); });

// A FIFO in place of the listing file (true) or of the settings file. Opening
// it to read would wait for a writer for good; a writer stands ready the
// whole start, so such an open ends, and it is told of.
class FifoInPlace : public ConfiguredStart, public ::testing::WithParamInterface<bool> {
protected:
    QString fifoPath() { return GetParam() ? listingPath() : settingsPath(); }
    void prepare() override
    {
        // When the settings file is the FIFO, the listing file must be good, so that the start
        // gets as far as reading the options.
        if (!GetParam())
            write(listingPath(), freshListingBytes());
        const QByteArray fifo = QFile::encodeName(fifoPath());
        ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
        // The thread keeps trying to open the path as a writer during the whole start. If the
        // program did open the FIFO to read, that open would end once a writer came, so the test
        // fails with a result instead of hanging.
        writer_ = std::thread([this, fifo] {
            while (!started_) {
                // Without a reader, a non-blocking open of a FIFO for writing fails at once, so
                // success means that someone has it open to read.
                const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                struct stat status {};
                // It opens only while someone has the FIFO open to read.
                if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISFIFO(status.st_mode))
                    openedToRead_ = true;
                if (fd >= 0)
                    ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    // Whether the start opened the FIFO to read.
    bool openedToRead()
    {
        // Tells the thread to stop and waits for it, so the answer is final. The joinable test
        // allows a second call, which the destructor makes after the test has called this itself.
        started_ = true;
        if (writer_.joinable())
            writer_.join();
        return openedToRead_;
    }
    // Joins even when the test left early through a failed ASSERT. Destroying a thread that can
    // still be joined ends the process, and the thread uses the members below.
    ~FifoInPlace() override { openedToRead(); }

private:
    std::thread writer_;
    // Atomic because one thread writes it while the other reads it.
    std::atomic<bool> started_ = false;
    std::atomic<bool> openedToRead_ = false;
};

// Not a regular file, so it cannot be read: kept aside and reported, never opened.
TEST_P(FifoInPlace, IsUnreadableAndNeverOpened)
{
    // Comes first so that the thread has stopped before the quit below writes to the same paths.
    EXPECT_FALSE(openedToRead());
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.shown[0].text.contains(fifoPath() + QStringLiteral(" cannot be read.")));
    struct stat kept {};
    // stat looks at the file without opening it, so it cannot block on the FIFO.
    ASSERT_EQ(::stat(QFile::encodeName(fifoPath() + QStringLiteral(".bad")).constData(), &kept), 0);
    EXPECT_TRUE(S_ISFIFO(kept.st_mode));
    main().chkHighBitFilter->click();
    program->quitProgram();
    // After the quit regular files stand in both places, so the program can save normally again.
    EXPECT_TRUE(QFileInfo(listingPath()).isFile());
    EXPECT_TRUE(QFileInfo(settingsPath()).isFile());
}

INSTANTIATE_TEST_SUITE_P(ListingOrSettings, FifoInPlace, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &file) { return file.param ? "Listing" : "Settings"; });

// Fills the list to its limit with descriptions of 11000 characters, to test the reading of a
// large file. Entry 0 is all "a" with 100 launches and entry 27 all "b" with 73. The counts fall
// steadily, so the sorting at start-up keeps the order.
TEST_F(ConfigurationTest, AFullListWithLongTextsReadsBack)
{
    std::vector<SelectionEntry> stored;
    for (int i = 0; i < SelectionList::kMaxEntries; ++i)
        stored.push_back({QString(11000, QChar(u'a' + i % 26)), "/bin/p" + QByteArray::number(i), QStringLiteral("-n"),
                          qint16(100 - i)});
    for (const SelectionEntry &entry : stored)
        state().selectionList.append(entry);
    program->quitProgram();
    // Makes sure that the file really passes 1 MiB; with shorter texts the test would prove
    // little.
    ASSERT_GT(read(listingPath()).size(), 1 << 20);
    restart();
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(state().selectionList.entries(), stored);
}

// The stored text must give back the same float. Six significant digits, a common default, would
// turn 123456.7 into 123457 and 1234567 into 1.23457e+06. The last two values show that whole
// numbers get no decimal point.
TEST_F(ConfigurationTest, PositionLeftReadsBackEqual)
{
    for (const auto &[left, text] : {std::pair{123456.7f, "123456.7"}, std::pair{1234567.0f, "1234567"},
                                     std::pair{-0.25f, "-0.25"}, std::pair{1170.0f, "1170"}}) {
        // Set directly, since a window position in whole pixels could not give these values.
        state().lastLeft = left;
        program->quitProgram();
        EXPECT_EQ(QSettings(settingsPath(), QSettings::IniFormat).value(QStringLiteral("Settings/Position Left")),
                  QLatin1String(text));
        restart();
        // An exact comparison of floats is meant here: nothing may be lost on the way through the
        // file.
        EXPECT_EQ(state().lastLeft, left) << text;
    }
}

class OddValues : public ConfiguredStart {
    void prepare() override
    {
        write(listingPath(), freshListingBytes());
        storeSettings({{"Settings/Screen Size", "f"},
                       {"Settings/Editor File", " "},
                       {"Settings/File Types", "*.doc"},
                       {"Settings/Start Minimised", "Y"}});
    }
};

// None of these values is a fault: a lower-case "f" still means the full screen, a blank editor
// name gives way to the default one, and a stored file type switches on the saving of file types.
TEST_F(OddValues, AreReadAsTheirRulesSay)
{
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_TRUE(main().mnuFull->isChecked());
    EXPECT_EQ(prefs().txtFileEditor->text(), QStringLiteral("test-editor"));
    EXPECT_TRUE(main().isMinimized());
    EXPECT_TRUE(state().saveFileTypes);
    EXPECT_EQ(main().fleCurrent->patterns().text(), QStringLiteral("*.doc"));
    EXPECT_EQ(prefs().txtFileTypes->text(), QStringLiteral("*.doc"));

    // With saving of file types off, the stored value is neither rewritten nor removed.
    state().saveFileTypes = false;
    // Differs from the stored pattern, so that a rewrite at the quit would show.
    main().fleCurrent->setPatternText(QStringLiteral("*.txt"));
    program->quitProgram();
    QSettings settings(settingsPath(), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("Settings/File Types")), QStringLiteral("*.doc"));
    EXPECT_EQ(settings.value(QStringLiteral("Settings/Start Minimised")), QStringLiteral("Y"));
}

class LongEditorFile : public ConfiguredStart {
    void prepare() override
    {
        write(listingPath(), freshListingBytes());
        // The temporary QByteArray lives until the end of this statement, so the pointer into it
        // holds during the call.
        storeSettings({{"Settings/Editor File", kEditor.toUtf8().constData()}});
    }

public:
    // 40012 characters in all, more than the 32767 that a QLineEdit takes unless its limit is
    // raised.
    const QString kEditor = QStringLiteral("/opt/editor ") + QString(40000, u'x');
};

// Checks both directions: the text must not be cut when it is shown, nor when it is read from the
// box again at the quit.
TEST_F(LongEditorFile, IsKeptWhole)
{
    EXPECT_EQ(prefs().txtFileEditor->text(), kEditor);
    program->quitProgram();
    EXPECT_EQ(QSettings(settingsPath(), QSettings::IniFormat).value(QStringLiteral("Settings/Editor File")), kEditor);
}

// The three controls of one option, which have to show the same state.
struct GreyedValuesOption {
    QCheckBox *main;
    QAction *menu;
    QCheckBox *preferences;
};

// Stores 2, the greyed state, for each of these options. The stored numbers are not those of
// Qt::CheckState: here 1 is on and 2 is greyed, while Qt has Checked as 2 and PartiallyChecked as
// 1, so a plain cast between them would swap the two.
class GreyedValues : public ConfiguredStart {
    void prepare() override
    {
        write(listingPath(), freshListingBytes());
        storeSettings({{"Settings/File Deletion", "2"}, {"Settings/High Bit Filter", "2"},
                       {"Settings/Display Executable", "2"}, {"Settings/Launch Minimise", "2"},
                       {"Settings/Exclusive Display", "2"}, {"Settings/Read Only Files", "2"},
                       {"Settings/Archive Files", "2"}, {"Settings/System Files", "2"},
                       {"Settings/Hidden Files", "2"}, {"Settings/Multiple Selection", "2"}});
        // Hidden: listed while Exclusive Display and Hidden Files are on.
        tree.file(".a.txt");
    }

protected:
    using Option = GreyedValuesOption;
    // Pairs the controls of each mirrored option. Multiple Selection is left out because it has no
    // box on the main window. The pointers belong to the running program and end with it.
    std::vector<Option> options()
    {
        MainWindow &m = main();
        PreferencesWindow &p = prefs();
        return {{m.chkDeletions, m.mnuConfirmDeletions, p.chkConfirmDeletionsTab},
                {m.chkHighBitFilter, m.mnuHighBitFilter, p.chkHighBitFilterTab},
                {m.chkExecutable, m.mnuDisplayExecutableFiles, p.chkDisplayExecutableFilesTab},
                {m.chkMinimise, m.mnuMinimiseOnLaunch, p.chkMinimiseOnLaunchTab},
                {m.chkFileDisplayOptions[0], m.mnuExclusiveDisplay, p.chkExclusiveDisplayTab},
                {m.chkFileDisplayOptions[1], m.mnuReadOnlyfiles, p.chkReadOnlyFilesTab},
                {m.chkFileDisplayOptions[2], m.mnuArchiveFiles, p.chkArchiveFilesTab},
                {m.chkFileDisplayOptions[3], m.mnuSystemFiles, p.chkSystemFilesTab},
                {m.chkFileDisplayOptions[4], m.mnuHiddenFiles, p.chkHiddenFilesTab}};
    }
};

TEST_F(GreyedValues, KeepThePlacesInStepAndTheMirroringWorking)
{
    EXPECT_TRUE(fakes.messages.shown.empty());
    // Must be false again whenever a change has finished, both here after the start and after each
    // menu item below.
    EXPECT_FALSE(state().fromPreferences);
    for (const Option &o : options()) {
        const std::string name = o.main->objectName().toStdString();
        EXPECT_EQ(o.main->checkState(), Qt::PartiallyChecked) << name;
        EXPECT_EQ(o.preferences->checkState(), Qt::PartiallyChecked) << name;
        // A menu item has no greyed state, so it shows a greyed option as checked.
        EXPECT_TRUE(o.menu->isChecked()) << name;
    }
    // Each menu item turns its option off in all three places.
    for (const Option &o : options()) {
        const std::string name = o.main->objectName().toStdString();
        // The item is checked, so triggering it unchecks it, and the greyed boxes must follow to
        // off, not to on.
        o.menu->trigger();
        EXPECT_EQ(o.main->checkState(), Qt::Unchecked) << name;
        EXPECT_EQ(o.preferences->checkState(), Qt::Unchecked) << name;
        EXPECT_FALSE(o.menu->isChecked()) << name;
        EXPECT_FALSE(state().fromPreferences) << name;
    }
}

// Only the value 1 sets these two: greyed, the single file list is in use,
// its menu item unmarked, and a launch leaves the window as it is.
TEST_F(GreyedValues, MultipleSelectionAndMinimiseOnLaunchActAsOff)
{
    EXPECT_EQ(prefs().chkMultiSelect->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(main().mnuMultiSelect->isChecked());
    EXPECT_TRUE(main().fleCurrent->isVisible());
    EXPECT_FALSE(main().fleMultipleCurrent->isVisible());
    // The file is hidden, so the list has a row for it only because the greyed Exclusive Display
    // and Hidden Files count as on.
    testing::doubleClickRow(main().fleCurrent, rowOf(main().fleCurrent, ".a.txt"));
    ASSERT_EQ(fakes.shell.launched.size(), 1u);
    // Launch Minimise is stored as 2, and only 1 would have minimised the window.
    EXPECT_FALSE(main().isMinimized());
    // The menu item, unmarked, turns the option on.
    main().mnuMultiSelect->trigger();
    EXPECT_EQ(prefs().chkMultiSelect->checkState(), Qt::Checked);
    EXPECT_TRUE(main().mnuMultiSelect->isChecked());
    EXPECT_TRUE(main().fleMultipleCurrent->isVisible());
}

// Clicks on one place of each greyed option turn it on and off, never grey.
void expectClicksTurnOnAndOffOnly(const std::vector<GreyedValuesOption> &options, bool onPreferences)
{
    for (const GreyedValuesOption &o : options) {
        // Only one side is clicked, but both are checked, which tests the mirroring in that
        // direction.
        QCheckBox *clicked = onPreferences ? o.preferences : o.main;
        const std::string name = clicked->objectName().toStdString();
        // The first click leads from greyed to on. A box still in three states would pass through
        // grey again within this run of clicks, so going round twice catches it.
        for (const Qt::CheckState expected : {Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked}) {
            clicked->click();
            EXPECT_EQ(o.main->checkState(), expected) << name;
            EXPECT_EQ(o.preferences->checkState(), expected) << name;
        }
    }
}

TEST_F(GreyedValues, ClicksOnTheMainWindowTurnAGreyedBoxOnAndOffOnly)
{
    expectClicksTurnOnAndOffOnly(options(), false);
}

TEST_F(GreyedValues, ClicksInPreferencesTurnAGreyedBoxOnAndOffOnly)
{
    expectClicksTurnOnAndOffOnly(options(), true);
}

// Two options that affect each other: the quarter screen hides the lists, and Multiple Selection
// decides which file list comes back.
class QuarterWithMultipleSelection : public ConfiguredStart {
    void prepare() override
    {
        write(listingPath(), freshListingBytes());
        storeSettings({{"Settings/Screen Size", "Q"}, {"Settings/Multiple Selection", "1"}});
    }
};

TEST_F(QuarterWithMultipleSelection, HidesTheListsUntilFullScreenShowsTheActiveOne)
{
    EXPECT_TRUE(main().mnuQuarter->isChecked());
    // The casts give the braced list one common type, as the loop needs.
    for (QWidget *list : {static_cast<QWidget *>(main().drvCurrent), static_cast<QWidget *>(main().dirCurrent),
                          static_cast<QWidget *>(main().fleCurrent), static_cast<QWidget *>(main().fleMultipleCurrent)})
        EXPECT_FALSE(list->isVisible()) << list->objectName().toStdString();
    main().mnuFull->trigger();
    // The choice made while the lists were hidden must have been remembered, so the list for
    // several files appears and the single one stays hidden.
    EXPECT_TRUE(main().fleMultipleCurrent->isVisible());
    EXPECT_FALSE(main().fleCurrent->isVisible());
    EXPECT_TRUE(main().dirCurrent->isVisible());
}

} // namespace
} // namespace pelkora
