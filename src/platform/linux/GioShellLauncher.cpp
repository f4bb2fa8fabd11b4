// GIO's headers clash with Qt's keywords: they come first and alone.
#include "platform/linux/GioOwned.h"

#include "platform/linux/GioShellLauncher.h"

#include "platform/CommandLine.h"
#include "platform/CommandRunner.h"
#include "platform/linux/ProgramFiles.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace pelkora {
namespace {

// Tells a missing file from a missing folder by looking at the parent: for "/a/b" that is "/a",
// and for "/b", where the slash is at 0, it is "/".
int resultForMissing(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray parent = slash <= 0 ? QByteArray("/") : path.left(slash);
    struct stat st {};
    return ::stat(parent.constData(), &st) == 0 && S_ISDIR(st.st_mode) ? ShellResult::FileNotFound
                                                                        : ShellResult::PathNotFound;
}

// Runs in the opened program's process before exec: its own session, so it
// outlives this program, started in the root directory.
void startInRoot(gpointer)
{
    ::setsid();
    if (::chdir("/") != 0) {
        // The program still starts, in the inherited directory.
    }
}

bool isOnPath(const char *program)
{
    // Only whether a path was found matters; the temporary owner frees the string.
    return GCharsOwner(g_find_program_in_path(program)) != nullptr;
}

// A directory's type is known without a query. For a file the string is duplicated, because the
// original belongs to info, which is released on return. Null means the query failed or gave no
// type.
GCharsOwner contentTypeOf(const GioCalls &calls, GFile *file, bool isDirectory)
{
    if (isDirectory)
        return GCharsOwner(g_strdup("inode/directory"));
    const GObjectOwner<GFileInfo> info(calls.fileQueryInfo(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                                           G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
    return GCharsOwner(info ? g_strdup(calls.fileInfoGetContentType(info.get())) : nullptr);
}

// Goes from path to content type to default application, then launches that with the file's URI.
// An unknown type and a type without an application both give NoAssociation; a missing GIO and a
// failed launch give OtherFailure.
int launchWithDefaultApplication(const QByteArray &path, bool isDirectory)
{
    const GioCalls *calls = gio();
    if (!calls)
        return ShellResult::OtherFailure;
    const GObjectOwner<GFile> file(calls->fileNewForPath(path.constData()));
    const GCharsOwner contentType = contentTypeOf(*calls, file.get(), isDirectory);
    // FALSE also accepts an application that does not declare support for URIs.
    const GObjectOwner<GAppInfo> app(contentType ? calls->appInfoGetDefaultForType(contentType.get(), FALSE)
                                                 : nullptr);
    if (!app)
        return ShellResult::NoAssociation;

    // Why a launch failed is not reported: the caller only tells failure.
    const GCharsOwner uri(calls->fileGetUri(file.get()));
    // A one-node list of our own: the launch only reads it.
    GList uris{uri.get(), nullptr, nullptr};
    gboolean launched = FALSE;
    // Of the two launch calls only the desktop-file one takes a child setup function, so
    // startInRoot is passed on this branch alone.
    if (GDesktopAppInfo *desktop = calls->desktopAppInfo(app.get())) {
        launched = calls->desktopAppInfoLaunchUrisAsManager(desktop, &uris, nullptr, G_SPAWN_SEARCH_PATH,
                                                            startInRoot, nullptr, nullptr, nullptr, nullptr);
    } else {
        launched = calls->appInfoLaunchUris(app.get(), &uris, nullptr, nullptr);
    }
    return launched ? ShellResult::Success : ShellResult::OtherFailure;
}

// Gives the command of the default application for plain text, or an empty string when there is
// none, when it needs a terminal, or when its program is not on the PATH. The empty string sends
// lookUpDefaultTextEditor on to its own list.
QString desktopTextEditor()
{
    const GioCalls *calls = gio();
    if (!calls)
        return {};
    const GObjectOwner<GAppInfo> app(calls->appInfoGetDefaultForType("text/plain", FALSE));
    if (!app)
        return {};
    GDesktopAppInfo *desktop = calls->desktopAppInfo(app.get());
    const bool terminal = desktop && calls->desktopAppInfoGetBoolean(desktop, "Terminal");
    // The whole command, a Flatpak's "flatpak run ... org.x.Y" included.
    const char *exec = calls->appInfoGetCommandline(app.get());
    const ProgramArguments arguments = desktopExecArguments(exec ? QByteArray(exec) : QByteArray());
    // The emptiness tests must come before arguments[0] is used as a program name.
    if (terminal || arguments.empty() || arguments[0].isEmpty() || !isOnPath(arguments[0].constData()))
        return {};
    const std::optional<QByteArray> command = joinCommandLine(arguments);
    // If the arguments cannot be joined into one command line, the program's name alone is given.
    return QString::fromUtf8(command ? *command : arguments[0]);
}

QString lookUpDefaultTextEditor()
{
    const QString desktop = desktopTextEditor();
    if (!desktop.isEmpty())
        return desktop;
    // Tried in this order, so the first one installed wins.
    for (const char *candidate : {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed",
                                  "featherpad", "leafpad", "geany"}) {
        if (isOnPath(candidate))
            return QString::fromLatin1(candidate);
    }
    // Given without a check, so the result is never empty, but its program may not be installed.
    return QStringLiteral("gedit");
}

} // namespace

// GIO's look-ups may run on any thread.
GioShellLauncher::GioShellLauncher(CommandRunner &runner)
    : runner_(runner), firstEditor_(std::async(std::launch::async, lookUpDefaultTextEditor))
{
}

// The constructor starts one look-up in the background; the first call takes its result and waits
// if it is still running. get() leaves the future invalid, so later calls look up afresh and can
// see a default that has changed meanwhile.
QString GioShellLauncher::defaultTextEditor()
{
    if (firstEditor_.valid())
        return firstEditor_.get();
    return lookUpDefaultTextEditor();
}

// Sorts the path by kind before anything is started: missing, directory, not a regular file, not
// permitted, program, document. stat follows links, so a link is treated as what it leads to.
int GioShellLauncher::shellLaunch(const QByteArray &path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(path.constData(), &st) != 0) {
        if (errno == EACCES)
            return ShellResult::AccessDenied;
        return resultForMissing(path);
    }
    if (S_ISDIR(st.st_mode))
        return launchWithDefaultApplication(path, true);
    // Pipes, sockets and devices stop here and are never handed to an application.
    if (!S_ISREG(st.st_mode))
        return ShellResult::NoAssociation;
    // Either right is enough to go on: a file that may be executed but not read still reaches the
    // program test.
    if (::access(path.constData(), R_OK) != 0 && ::access(path.constData(), X_OK) != 0)
        return ShellResult::AccessDenied;
    // Asked before the default application, so an executable script is run and not opened in an
    // editor.
    if (isStartableProgram(path)) {
        return runner_.start({path}, QByteArrayLiteral("/")) ? ShellResult::Success
                                                             : ShellResult::OtherFailure;
    }
    return launchWithDefaultApplication(path, false);
}

} // namespace pelkora
