#include "state/SelectionList.h"

#include <utility>

namespace pelkora {

void SelectionList::sortByLaunchCount()
{
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (entries_[i].launchCount < entries_[j].launchCount)
                std::swap(entries_[i], entries_[j]);
        }
    }
}

bool isStorablePath(const QByteArray &path)
{
    return !path.contains('"') && !path.contains('\r') && !path.contains('\n');
}

} // namespace pelkora
