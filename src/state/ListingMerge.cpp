/*
 * Combines two diverged copies of a program list, using the last state both shared to tell an
 * addition from a removal. This copy's entries come first and keep their order; lookups are linear
 * scans.
 */
#include "state/ListingMerge.h"

#include <algorithm>

namespace pelkora {
namespace {

// Description and launch count are left out, so an entry whose description was edited here still
// pairs with the one on disk, and this copy's description stays.
bool sameProgram(const SelectionEntry &a, const SelectionEntry &b)
{
    return a.path == b.path && a.parameters == b.parameters;
}

const SelectionEntry *find(const std::vector<SelectionEntry> &entries, const SelectionEntry &entry)
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const SelectionEntry &other) { return sameProgram(other, entry); });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

std::vector<SelectionEntry> mergeListing(const std::vector<SelectionEntry> &ours,
                                         const std::vector<SelectionEntry> &seen,
                                         const std::vector<SelectionEntry> &onDisk)
{
    std::vector<SelectionEntry> merged = ours;
    for (SelectionEntry &entry : merged) {
        if (const SelectionEntry *there = find(onDisk, entry))
            entry.launchCount = std::max(entry.launchCount, there->launchCount);
    }
    for (const SelectionEntry &entry : onDisk) {
        if (merged.size() >= size_t(SelectionList::kMaxEntries))
            break;
        // An entry in seen but not in merged was removed here. Checking merged also stops a
        // program listed twice on disk from being added twice.
        if (!find(seen, entry) && !find(merged, entry))
            merged.push_back(entry);
    }
    return merged;
}

} // namespace pelkora
