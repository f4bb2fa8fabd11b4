#pragma once

#include "ui/DirectoryListView.h"

namespace pelkora::bench {

// The row of the directory list that shows the path; -1 when none does.
inline int rowOf(const DirectoryListView &dirs, const QByteArray &path)
{
    for (int row = 0; row < dirs.count(); ++row) {
        if (dirs.row(row).path == path)
            return row;
    }
    return -1;
}

} // namespace pelkora::bench
