#include "platform/linux/FreedMemory.h"

#include <malloc.h>

namespace pelkora {

void returnLargeFreedBlocks()
{
    // glibc's default bar: fixed here, so a freed large block no longer raises it.
    constexpr int kLargeBlock = 128 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

} // namespace pelkora
