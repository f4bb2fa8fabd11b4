#pragma once

// GLib's headers clash with Qt's keywords: include this before any Qt header.
#include "platform/linux/GioLibrary.h"

#include <memory>

namespace pelkora {

struct GObjectUnref {
    void operator()(gpointer object) const { gio()->objectUnref(object); }
};

struct GFree {
    void operator()(gpointer memory) const { g_free(memory); }
};

// A GObject (or GIO interface instance) given to us with a reference: one
// unref when the owner goes.
template <typename T>
using GObjectOwner = std::unique_ptr<T, GObjectUnref>;

// A newly allocated GLib string (gchar *), freed with g_free.
using GCharsOwner = std::unique_ptr<gchar, GFree>;

} // namespace pelkora
