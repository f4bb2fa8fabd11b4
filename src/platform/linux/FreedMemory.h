#pragma once

namespace pelkora {

// Makes every large block the program frees go back to the system at once.
// A listing's scratch (the growing arrays of a large folder's names) is
// freed on a reading thread whose allocator would otherwise keep it, and
// raise its bar for what goes straight to the system, so the memory of the
// largest folder ever listed stayed with the process. Called once, before
// the first listing.
void returnLargeFreedBlocks();

} // namespace pelkora
