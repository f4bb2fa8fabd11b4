#include "platform/linux/FreedMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <malloc.h>

namespace pelkora {
namespace {

size_t blocksFromTheSystem()
{
    return ::mallinfo2().hblks;
}

TEST(FreedMemory, ALargeBlockGoesBackEvenAfterALargerOneWasFreed)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator replaces glibc's";
#endif
    returnLargeFreedBlocks();
    // A listing's scratch: freeing it would teach glibc to keep blocks this large.
    void *volatile scratch = std::malloc(8 << 20);
    std::free(scratch);

    const size_t before = blocksFromTheSystem();
    void *volatile names = std::malloc(1 << 20);
    EXPECT_EQ(blocksFromTheSystem(), before + 1);
    std::free(names);
    EXPECT_EQ(blocksFromTheSystem(), before);
}

} // namespace
} // namespace pelkora
