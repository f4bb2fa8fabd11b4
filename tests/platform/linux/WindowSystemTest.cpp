/*
 * Checks which Qt platform is chosen from an explicit request and the two display systems found.
 */
#include "platform/linux/WindowSystem.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

TEST(WindowSystemTest, PrefersX11AndFallsBackToNativeWayland)
{
    struct Case {
        const char *requested;
        bool x11, wayland;
        const char *chosen;
    };
    // The list separated by semicolons gives the order in which platforms are tried. A request
    // wins over detection, even when neither system is there, as the "offscreen" row shows.
    const Case cases[] = {
        {"", true, false, "xcb"},
        // A Wayland session with XWayland: X11 first, native Wayland if it fails.
        {"", true, true, "xcb;wayland"},
        {"", false, true, "wayland"},
        {"", false, false, ""},
        {"wayland", true, true, "wayland"},
        {"offscreen", false, false, "offscreen"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.requested << " x11=" << c.x11 << " wayland=" << c.wayland);
        EXPECT_EQ(chooseQtPlatform(c.requested, c.x11, c.wayland), QByteArray(c.chosen));
    }
}

} // namespace
} // namespace pelkora
