#pragma once

#include "state/SelectionList.h"

#include <QByteArray>

namespace pelkora {

// The listing file of stored programs: "[LISTINGS]", "List Count=" and one
// line of four comma-separated fields per entry, every line ending in CR LF.

// "00" to "09", " 10" to " 99", " 100": a space in place of a sign, except
// that below 10 the space is a "0".
QByteArray listCountText(int count);

// The largest listing file read or written. What the program itself stores
// stays far below it (100 entries of three 32,767-character texts come to
// under 30 MB); a list that would write more is refused at the save, so every
// file written reads back.
inline constexpr qint64 kMaxListingBytes = 64LL * 1024 * 1024;

// The whole file as the writer leaves it, with its empty last line.
QByteArray listingBytes(const std::vector<SelectionEntry> &entries);

// The file a reset leaves: the two header lines only.
QByteArray freshListingBytes();

// Reads entries into the list until the count is reached; false when the
// file is corrupt. Entries read before the fault stay in the list.
bool readListing(const QByteArray &bytes, SelectionList &list);

} // namespace pelkora
