#pragma once

// GIO's headers clash with Qt's keywords: include this before any Qt header.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

namespace pelkora {

// GIO's calls this program makes. GIO is loaded the first time one is needed,
// not with the program: its libraries cost the start a few milliseconds.
struct GioCalls {
    decltype(&::g_object_unref) objectUnref;
    decltype(&::g_type_check_instance_is_a) typeCheckInstanceIsA;
    decltype(&::g_io_error_quark) ioErrorQuark;
    decltype(&::g_file_new_for_path) fileNewForPath;
    decltype(&::g_file_get_uri) fileGetUri;
    decltype(&::g_file_trash) fileTrash;
    decltype(&::g_file_query_info) fileQueryInfo;
    decltype(&::g_file_info_get_content_type) fileInfoGetContentType;
    decltype(&::g_app_info_get_default_for_type) appInfoGetDefaultForType;
    decltype(&::g_app_info_get_commandline) appInfoGetCommandline;
    decltype(&::g_app_info_launch_uris) appInfoLaunchUris;
    decltype(&::g_desktop_app_info_get_type) desktopAppInfoGetType;
    decltype(&::g_desktop_app_info_get_boolean) desktopAppInfoGetBoolean;
    decltype(&::g_desktop_app_info_launch_uris_as_manager) desktopAppInfoLaunchUrisAsManager;

    // The app, when it is one of a desktop file.
    GDesktopAppInfo *desktopAppInfo(GAppInfo *app) const
    {
        const bool isDesktop = typeCheckInstanceIsA(reinterpret_cast<GTypeInstance *>(app), desktopAppInfoGetType());
        return isDesktop ? reinterpret_cast<GDesktopAppInfo *>(app) : nullptr;
    }
};

// Loaded once, from any thread; null when GIO cannot be loaded.
const GioCalls *gio();

} // namespace pelkora
