// Feeds arbitrary bytes to the listing-file reader, and checks that what the
// writer makes of the entries read (the next save) reads back the same.

#include "state/ListingFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    pelkora::SelectionList first;
    // A fault keeps the entries read before it, and those are saved too.
    pelkora::readListing(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), first);
    const QByteArray written = pelkora::listingBytes(first.entries());
    pelkora::SelectionList second;
    if (!pelkora::readListing(written, second) || second.entries() != first.entries())
        std::abort();
    return 0;
}
