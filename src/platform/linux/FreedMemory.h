#pragma once

namespace pelkora {

// Hands the memory freed in every allocator arena back to the system, so a
// large picture let go of leaves no trace in the resident size.
void releaseFreedMemory();

} // namespace pelkora
