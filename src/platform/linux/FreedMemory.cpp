#include "platform/linux/FreedMemory.h"

#include <malloc.h>

namespace pelkora {

void releaseFreedMemory()
{
    ::malloc_trim(0);
}

} // namespace pelkora
