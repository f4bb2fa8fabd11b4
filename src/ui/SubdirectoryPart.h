#pragma once

#include <functional>
#include <optional>

class QByteArray;

namespace pelkora {

class PackedNames;

// What a file list's read of a folder also lists for the directory list
// beside it, so that one read of the folder serves both.
struct SubdirectoryPart {
    bool includeHidden = false;
    // Called once: with the subdirectories when the read ends, with none
    // when the read is dropped before it ends.
    std::function<void(const PackedNames *subdirectories)> take;
};

// Asked as a file list starts a read of a folder: the part it lists too, if any.
using SubdirectoryTaker = std::function<std::optional<SubdirectoryPart>(const QByteArray &folder)>;

} // namespace pelkora
