// GIO's headers clash with Qt's keywords: they come first and alone.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "platform/linux/GioShellLauncher.h"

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

int launchWithDefaultApplication(const QByteArray &path, bool isDirectory)
{
    GFile *file = g_file_new_for_path(path.constData());
    gchar *contentType = nullptr;
    if (isDirectory) {
        contentType = g_strdup("inode/directory");
    } else {
        GFileInfo *info = g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                            G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
        if (info) {
            contentType = g_strdup(g_file_info_get_content_type(info));
            g_object_unref(info);
        }
    }
    GAppInfo *app = contentType ? g_app_info_get_default_for_type(contentType, FALSE) : nullptr;
    g_free(contentType);
    if (!app) {
        g_object_unref(file);
        return ShellResult::NoAssociation;
    }

    gchar *uri = g_file_get_uri(file);
    GList *uris = g_list_append(nullptr, uri);
    GError *error = nullptr;
    gboolean launched = FALSE;
    if (G_IS_DESKTOP_APP_INFO(app)) {
        launched = g_desktop_app_info_launch_uris_as_manager(
            G_DESKTOP_APP_INFO(app), uris, nullptr, G_SPAWN_SEARCH_PATH, startInRoot, nullptr,
            nullptr, nullptr, &error);
    } else {
        launched = g_app_info_launch_uris(app, uris, nullptr, &error);
    }
    if (error)
        g_error_free(error);
    g_list_free(uris);
    g_free(uri);
    g_object_unref(app);
    g_object_unref(file);
    return launched ? ShellResult::Success : ShellResult::OtherFailure;
}

QString desktopTextEditor()
{
    GAppInfo *app = g_app_info_get_default_for_type("text/plain", FALSE);
    if (!app)
        return {};
    QString editor;
    const bool terminal = G_IS_DESKTOP_APP_INFO(app)
                          && g_desktop_app_info_get_boolean(G_DESKTOP_APP_INFO(app), "Terminal");
    const char *executable = g_app_info_get_executable(app);
    if (!terminal && executable && *executable) {
        gchar *found = g_find_program_in_path(executable);
        if (found)
            editor = QString::fromUtf8(executable);
        g_free(found);
    }
    g_object_unref(app);
    return editor;
}

} // namespace

QString GioShellLauncher::defaultTextEditor()
{
    const QString desktop = desktopTextEditor();
    if (!desktop.isEmpty())
        return desktop;
    for (const char *candidate : {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed",
                                  "featherpad", "leafpad", "geany"}) {
        gchar *found = g_find_program_in_path(candidate);
        g_free(found);
        if (found)
            return QString::fromLatin1(candidate);
    }
    return QStringLiteral("gedit");
}

GioShellLauncher::GioShellLauncher(CommandRunner &runner) : runner_(runner) {}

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
