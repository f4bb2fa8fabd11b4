// GIO's headers clash with Qt's keywords: they come first and alone.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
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
    return GCharsOwner(g_find_program_in_path(program)) != nullptr;
}

GCharsOwner contentTypeOf(GFile *file, bool isDirectory)
{
    if (isDirectory)
        return GCharsOwner(g_strdup("inode/directory"));
    const GObjectOwner<GFileInfo> info(g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                                         G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
    return GCharsOwner(info ? g_strdup(g_file_info_get_content_type(info.get())) : nullptr);
}

int launchWithDefaultApplication(const QByteArray &path, bool isDirectory)
{
    const GObjectOwner<GFile> file(g_file_new_for_path(path.constData()));
    const GCharsOwner contentType = contentTypeOf(file.get(), isDirectory);
    const GObjectOwner<GAppInfo> app(contentType ? g_app_info_get_default_for_type(contentType.get(), FALSE)
                                                 : nullptr);
    if (!app)
        return ShellResult::NoAssociation;

    // Why a launch failed is not reported: the caller only tells failure.
    const GCharsOwner uri(g_file_get_uri(file.get()));
    // A one-node list of our own: the launch only reads it.
    GList uris{uri.get(), nullptr, nullptr};
    gboolean launched = FALSE;
    if (G_IS_DESKTOP_APP_INFO(app.get())) {
        launched = g_desktop_app_info_launch_uris_as_manager(G_DESKTOP_APP_INFO(app.get()), &uris, nullptr,
                                                             G_SPAWN_SEARCH_PATH, startInRoot, nullptr,
                                                             nullptr, nullptr, nullptr);
    } else {
        launched = g_app_info_launch_uris(app.get(), &uris, nullptr, nullptr);
    }
    return launched ? ShellResult::Success : ShellResult::OtherFailure;
}

QString desktopTextEditor()
{
    const GObjectOwner<GAppInfo> app(g_app_info_get_default_for_type("text/plain", FALSE));
    if (!app)
        return {};
    const bool terminal = G_IS_DESKTOP_APP_INFO(app.get())
                          && g_desktop_app_info_get_boolean(G_DESKTOP_APP_INFO(app.get()), "Terminal");
    // The whole command, a Flatpak's "flatpak run ... org.x.Y" included.
    const char *exec = g_app_info_get_commandline(app.get());
    const ProgramArguments arguments = desktopExecArguments(exec ? QByteArray(exec) : QByteArray());
    if (terminal || arguments.empty() || arguments[0].isEmpty() || !isOnPath(arguments[0].constData()))
        return {};
    const std::optional<QByteArray> command = joinCommandLine(arguments);
    return QString::fromUtf8(command ? *command : arguments[0]);
}

QString lookUpDefaultTextEditor()
{
    const QString desktop = desktopTextEditor();
    if (!desktop.isEmpty())
        return desktop;
    for (const char *candidate : {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed",
                                  "featherpad", "leafpad", "geany"}) {
        if (isOnPath(candidate))
            return QString::fromLatin1(candidate);
    }
    return QStringLiteral("gedit");
}

} // namespace

// GIO's look-ups may run on any thread.
GioShellLauncher::GioShellLauncher(CommandRunner &runner)
    : runner_(runner), firstEditor_(std::async(std::launch::async, lookUpDefaultTextEditor))
{
}

QString GioShellLauncher::defaultTextEditor()
{
    if (firstEditor_.valid())
        return firstEditor_.get();
    return lookUpDefaultTextEditor();
}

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
    if (!S_ISREG(st.st_mode))
        return ShellResult::NoAssociation;
    if (::access(path.constData(), R_OK) != 0 && ::access(path.constData(), X_OK) != 0)
        return ShellResult::AccessDenied;
    if (isStartableProgram(path)) {
        return runner_.start({path}, QByteArrayLiteral("/")) ? ShellResult::Success
                                                             : ShellResult::OtherFailure;
    }
    return launchWithDefaultApplication(path, false);
}

} // namespace pelkora
