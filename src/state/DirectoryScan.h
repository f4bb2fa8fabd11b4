#pragma once

#include "state/FileAttributes.h"
#include "state/FilePatterns.h"

#include <QByteArray>

#include <vector>

namespace pelkora {

// The names of the files (not directories) in a directory that match the
// patterns and pass the attribute filter, sorted. A file's status is asked
// only when its type or the filter needs it. Empty when the directory
// cannot be read.
std::vector<QByteArray> listFiles(const QByteArray &directory, const FilePatterns &patterns,
                                  const AttributeFlags &flags);

// The names of the subdirectories (links to directories included), sorted;
// names starting with "." only when asked for.
std::vector<QByteArray> listSubdirectories(const QByteArray &directory, bool includeHidden);

// The order names are shown in: letters regardless of case, then by bytes.
void sortNames(std::vector<QByteArray> &names);

} // namespace pelkora
