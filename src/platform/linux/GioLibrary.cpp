/*
 * Opens libgio at run time and fills a table of function pointers, all or nothing: if the library
 * or one symbol is missing, gio() gives null. Callers therefore test the table once and may then
 * use every entry.
 */
#include "platform/linux/GioLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace pelkora {
namespace {

class Symbols {
public:
    explicit Symbols(void *library) : library_(library) {}

    template <typename Call>
    void take(Call &call, const char *name)
    {
        // Call is deduced from the table's field, so the untyped address gets exactly the
        // signature that the GIO headers declare.
        call = reinterpret_cast<Call>(::dlsym(library_, name));
        whole_ = whole_ && call != nullptr;
    }
    bool whole() const { return whole_; }

private:
    void *library_;
    bool whole_ = true;
};

std::optional<GioCalls> loadGio()
{
    // Kept loaded until the program ends.
    void *library = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    GioCalls calls{};
    Symbols symbols(library);
    // dlsym also searches the libraries that libgio depends on, which is how GObject's functions
    // are found through this handle.
    symbols.take(calls.objectUnref, "g_object_unref");
    symbols.take(calls.typeCheckInstanceIsA, "g_type_check_instance_is_a");
    symbols.take(calls.ioErrorQuark, "g_io_error_quark");
    symbols.take(calls.fileNewForPath, "g_file_new_for_path");
    symbols.take(calls.fileGetUri, "g_file_get_uri");
    symbols.take(calls.fileTrash, "g_file_trash");
    symbols.take(calls.fileQueryInfo, "g_file_query_info");
    symbols.take(calls.fileInfoGetContentType, "g_file_info_get_content_type");
    symbols.take(calls.appInfoGetDefaultForType, "g_app_info_get_default_for_type");
    symbols.take(calls.appInfoGetCommandline, "g_app_info_get_commandline");
    symbols.take(calls.appInfoLaunchUris, "g_app_info_launch_uris");
    symbols.take(calls.desktopAppInfoGetType, "g_desktop_app_info_get_type");
    symbols.take(calls.desktopAppInfoGetBoolean, "g_desktop_app_info_get_boolean");
    symbols.take(calls.desktopAppInfoLaunchUrisAsManager, "g_desktop_app_info_launch_uris_as_manager");
    if (!symbols.whole())
        return std::nullopt;
    return calls;
}

} // namespace

const GioCalls *gio()
{
    // A local static is initialised once even when several threads arrive together. A failed load
    // is kept too, so it is not tried again.
    static const std::optional<GioCalls> calls = loadGio();
    // The pointer leads into the static: callers may keep it and must not free it.
    return calls ? &*calls : nullptr;
}

} // namespace pelkora
