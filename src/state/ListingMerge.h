#pragma once

#include "state/SelectionList.h"

#include <vector>

namespace pelkora {

// What a copy saves when another copy has changed the listing file since
// this one last read or wrote it: its own entries, each with the larger
// launch count where the file holds the same program (same path and
// parameters), then the entries the other copy added (in the file now, not
// in the file as this copy saw it), as far as the list's limit allows.
// Entries this copy removed stay removed.
std::vector<SelectionEntry> mergeListing(const std::vector<SelectionEntry> &ours,
                                         const std::vector<SelectionEntry> &seen,
                                         const std::vector<SelectionEntry> &onDisk);

} // namespace pelkora
