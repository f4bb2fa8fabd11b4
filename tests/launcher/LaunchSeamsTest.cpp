// The Linux launch seams for real: GIO with desktop files and defaults of the
// test's own, and the detached command runner. The XDG folders must be in
// place before the first GIO call, so this program has its own main().
#include "platform/CommandLine.h"
#include "platform/ShellLauncher.h"
#include "platform/linux/GioShellLauncher.h"
#include "platform/linux/PosixCommandRunner.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace pelkora {
namespace {

// Points at the temporary folder that main() owns. It must be set before rootPath() is first
// called, and the folder outlives all tests because main() holds it until they have run.
QTemporaryDir *root = nullptr;

QByteArray rootPath(const char *relative)
{
    return QFile::encodeName(root->path()) + '/' + relative;
}

// Creates missing parent folders and replaces an existing file. Empty permissions leave the file
// with the defaults. A failed assertion leaves only this function, so the caller goes on.
void writeFile(const QByteArray &path, const QByteArray &content, QFile::Permissions permissions = {})
{
    QDir().mkpath(QFileInfo(QFile::decodeName(path)).path());
    QFile file(QFile::decodeName(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    if (permissions)
        file.setPermissions(permissions);
}

constexpr QFile::Permissions kExecutable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// A program that records its directory and arguments, one a line, in a
// marker file of its own.
QByteArray recorderScript()
{
    // The output is first written to a hidden .part file and then renamed inside the same folder,
    // so a reader looking for run.* never finds a half-written one. $$ is the script's process
    // number and keeps the names of separate runs apart. The first line is the working directory,
    // followed by one line for each argument.
    return "#!/bin/sh\n"
           "dir='" + rootPath("markers") + "'\n"
           "f=$(mktemp \"$dir/.part.XXXXXX\")\n"
           "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$f\"\n"
           "mv \"$f\" \"$dir/run.$$\"\n";
}

// Temporary HOME and XDG folders: one opener for a test type and for
// folders, and a second type nothing opens.
void prepareDesktop()
{
    // With every search folder moved under the temporary root, the applications and defaults
    // installed on the machine cannot affect the results.
    qputenv("HOME", rootPath("home"));
    qputenv("XDG_DATA_HOME", rootPath("data"));
    qputenv("XDG_CONFIG_HOME", rootPath("config"));
    qputenv("XDG_DATA_DIRS", rootPath("system-data"));
    qputenv("XDG_CONFIG_DIRS", rootPath("system-config"));
    qputenv("XDG_CACHE_HOME", rootPath("cache"));
    // With a desktop name set, the lookup would also consider defaults files named after that
    // desktop.
    qunsetenv("XDG_CURRENT_DESKTOP");
    // The bin, data and config folders are missing here because writeFile() creates them along
    // with their files.
    for (const char *folder : {"home", "system-data", "system-config", "cache", "markers"})
        QDir().mkpath(QFile::decodeName(rootPath(folder)));
    writeFile(rootPath("bin/recorder"), recorderScript(), kExecutable);
    // Each line is weight, type and name pattern, so "doc one.pelkoratest" is given the type
    // application/x-pelkora-test.
    writeFile(rootPath("data/mime/globs2"), "50:application/x-pelkora-test:*.pelkoratest\n"
                                            "50:application/x-pelkora-none:*.pelkoranone\n");
    // %f is replaced by the one path to open, and inode/directory is the type that folders have.
    // The recorder therefore gets the path as its only argument.
    writeFile(rootPath("data/applications/pelkora-test-open.desktop"),
              "[Desktop Entry]\nType=Application\nName=Pelkora test opener\nExec=" + rootPath("bin/recorder")
                  + " %f\nMimeType=application/x-pelkora-test;inode/directory;\n");
    // The extra --edit tells this entry's command apart from the opener's, as both run the same
    // recorder.
    writeFile(rootPath("data/applications/pelkora-test-edit.desktop"),
              "[Desktop Entry]\nType=Application\nName=Pelkora test editor\nExec=" + rootPath("bin/recorder")
                  + " --edit %F\nMimeType=text/plain;\n");
    writeFile(rootPath("config/mimeapps.list"), "[Default Applications]\n"
                                                "application/x-pelkora-test=pelkora-test-open.desktop\n"
                                                "inode/directory=pelkora-test-open.desktop\n"
                                                "text/plain=pelkora-test-edit.desktop\n");
}

// The directory and arguments of the one recorded run, waiting for it.
std::vector<QByteArray> recordedRun()
{
    const QDir markers(QFile::decodeName(rootPath("markers")));
    // The programs run detached and cannot be waited for, so the folder is polled: 500 rounds of
    // 10 ms, about five seconds, before giving up.
    for (int i = 0; i < 500; ++i) {
        const QStringList runs = markers.entryList({QStringLiteral("run.*")}, QDir::Files);
        if (!runs.isEmpty()) {
            EXPECT_EQ(runs.size(), 1) << "more than one program ran";
            QFile file(markers.filePath(runs.first()));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            // A run in the root with one argument is stored as "/", a line feed, the path and a
            // line feed. Splitting gives three pieces, the last one empty, and that one is
            // dropped.
            std::vector<QByteArray> lines;
            for (const QByteArray &line : file.readAll().split('\n'))
                lines.push_back(line);
            lines.pop_back();  // after the last line feed
            // Removing the marker lets the next call see only the next run; a leftover would be
            // taken for it or counted as a second program.
            file.remove();
            return lines;
        }
        QThread::msleep(10);
    }
    ADD_FAILURE() << "no program ran";
    // The empty list also fails the caller's comparison, since a real run has at least its
    // directory line.
    return {};
}

class LaunchSeamsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The test works inside its own folder, so a file created by a stray command with a
        // relative name would turn up there and be seen by expectOnly().
        ASSERT_EQ(::chdir(folder.path().toLocal8Bit().constData()), 0);
    }
    // Leaves the folder before the fixture's members are destroyed, as that deletes the folder.
    void TearDown() override { ASSERT_EQ(::chdir("/"), 0); }

    QByteArray path(const QByteArray &name) const { return QFile::encodeName(folder.path()) + '/' + name; }

    // Only the named files are in the folder: nothing else was created.
    void expectOnly(const QStringList &names) const
    {
        // Hidden entries are included and the result is sorted by name, so the expected names must
        // be given in that order.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
                  names);
    }

    QTemporaryDir folder;
    PosixCommandRunner runner;
    // Built from the runner, which must therefore be declared before it.
    GioShellLauncher shell{runner};
};

TEST_F(LaunchSeamsTest, DocumentsAndFoldersOpenInTheDefaultApplicationStartedInTheRoot)
{
    writeFile(path("doc one.pelkoratest"), "data");
    EXPECT_EQ(shell.shellLaunch(path("doc one.pelkoratest")), ShellResult::Success);
    // The program reports "/" although the test itself is in its own folder: the launcher chooses
    // the directory and does not pass on the current one.
    EXPECT_EQ(recordedRun(), (std::vector<QByteArray>{"/", path("doc one.pelkoratest")}));

    QDir().mkpath(QFile::decodeName(path("inner")));
    EXPECT_EQ(shell.shellLaunch(path("inner")), ShellResult::Success);
    EXPECT_EQ(recordedRun(), (std::vector<QByteArray>{"/", path("inner")}));
}

// The first answer is the one looked for since the construction; a later
// one is looked for again.
TEST_F(LaunchSeamsTest, TheDefaultTextEditorIsTheDesktopsEditorOfPlainText)
{
    // The expected text is the Exec line with each word in quotes and the %F placeholder left out,
    // ready for a path to be added.
    const QString editor = QStringLiteral("\"%1\" \"--edit\"").arg(QString::fromUtf8(rootPath("bin/recorder")));
    EXPECT_EQ(shell.defaultTextEditor(), editor);
    EXPECT_EQ(shell.defaultTextEditor(), editor);
}

TEST_F(LaunchSeamsTest, FailuresGiveTheShellsResults)
{
    writeFile(path("nothing.pelkoranone"), "data");
    EXPECT_EQ(shell.shellLaunch(path("nothing.pelkoranone")), ShellResult::NoAssociation);
    // The two missing files differ in their folder: here it exists and only the file is absent,
    // while in the next line the folder is absent too, which gives a different result.
    EXPECT_EQ(shell.shellLaunch(path("missing.pelkoratest")), ShellResult::FileNotFound);
    EXPECT_EQ(shell.shellLaunch(path("no-folder/missing.pelkoratest")), ShellResult::PathNotFound);
    // Root may read a file whatever its permission bits say, so the case can be tested only as
    // another user. The file exists but grants no reading.
    if (::geteuid() != 0) {
        writeFile(path("closed.pelkoratest"), "data", QFile::WriteOwner);
        EXPECT_EQ(shell.shellLaunch(path("closed.pelkoratest")), ShellResult::AccessDenied);
    }
    EXPECT_EQ(QDir(QFile::decodeName(rootPath("markers"))).entryList(QDir::Files).size(), 0);
}

TEST_F(LaunchSeamsTest, AnExecutableScriptIsStartedItself)
{
    // The name has no extension tied to an opener, so only the execute permission can make it run.
    // A single recorded line, "/", means it was started without arguments.
    writeFile(path("tool"), recorderScript(), kExecutable);
    EXPECT_EQ(shell.shellLaunch(path("tool")), ShellResult::Success);
    EXPECT_EQ(recordedRun(), (std::vector<QByteArray>{"/"}));
}

TEST_F(LaunchSeamsTest, NamesThatLookLikeOptionsOrCommandsStayOneArgument)
{
    for (const QByteArray &name : {QByteArray("-rf.pelkoratest"), QByteArray("a;touch pwned.pelkoratest")}) {
        writeFile(path(name), "data");
        EXPECT_EQ(shell.shellLaunch(path(name)), ShellResult::Success);
        EXPECT_EQ(recordedRun(), (std::vector<QByteArray>{"/", path(name)}));
    }
    // As the editor: the command line's own words, then the path whole.
    for (const QByteArray &name : {QByteArray("-rf"), QByteArray("a;touch pwned")}) {
        writeFile(path(name), "data");
        // The quotes keep the program path one word. Unlike the shell launches, this run stays in
        // the test's folder, as the first recorded line shows.
        const auto pid = runCommandLine(runner, "\"" + rootPath("bin/recorder") + "\" --edit", {path(name)}, {});
        EXPECT_TRUE(pid.has_value());
        EXPECT_EQ(recordedRun(), (std::vector<QByteArray>{folder.path().toLocal8Bit(), "--edit", path(name)}));
    }
    // Executable scripts with such names run themselves, with no arguments.
    for (const QByteArray &name : {QByteArray("-x"), QByteArray("b;touch pwned")}) {
        writeFile(path(name), recorderScript(), kExecutable);
        EXPECT_EQ(shell.shellLaunch(path(name)), ShellResult::Success);
        EXPECT_EQ(recordedRun(), (std::vector<QByteArray>{"/"}));
    }
    // Had a name been run as a command, touch would have left an extra file called pwned in this
    // list.
    expectOnly({"-rf", "-rf.pelkoratest", "-x", "a;touch pwned", "a;touch pwned.pelkoratest", "b;touch pwned"});
    // Shell launches start in the root, so a touch run from one of them would have left its file
    // there.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/pwned")));
}

} // namespace
} // namespace pelkora

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir desktop;
    if (!desktop.isValid())
        return EXIT_FAILURE;
    // The order matters: prepareDesktop() builds its paths from this pointer, and the environment
    // has to be complete before a test makes the first GIO call.
    pelkora::root = &desktop;
    pelkora::prepareDesktop();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
