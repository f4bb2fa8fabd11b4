#include "platform/linux/GioOwned.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace pelkora {
namespace {

bool gioLoaded()
{
    void *library = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (library)
        ::dlclose(library);
    return library != nullptr;
}

// The program starts without GIO; the first call that needs it loads it.
TEST(GioLibrary, LoadsWhenFirstNeeded)
{
    EXPECT_FALSE(gioLoaded());
    const GioCalls *calls = gio();
    ASSERT_NE(calls, nullptr);
    EXPECT_TRUE(gioLoaded());
    EXPECT_EQ(gio(), calls);
    const GObjectOwner<GFile> file(calls->fileNewForPath("/tmp/some name"));
    EXPECT_STREQ(GCharsOwner(calls->fileGetUri(file.get())).get(), "file:///tmp/some%20name");
}

} // namespace
} // namespace pelkora
