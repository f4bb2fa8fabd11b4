#pragma once

#include "state/FileAttributes.h"
#include "state/FilePatterns.h"
#include "state/PackedNames.h"

#include <QByteArray>

#include <functional>
#include <optional>

namespace pelkora {

class DirectoryReader;

// Asked now and then during a scan: false ends it early, with no names.
using StillWanted = std::function<bool()>;
// Told once, when a scan has seen so many entries that it cannot end in the
// moment a list is waited for.
using TooLongToWaitFor = std::function<void()>;

// The names of the files (not directories) in a directory that match the
// patterns and pass the attribute filter, sorted. A file's status is asked
// only when its type or the filter needs it. Empty when the directory
// cannot be read.
PackedNames listFiles(const DirectoryReader &reader, const QByteArray &directory, const FilePatterns &patterns,
                      const AttributeFlags &flags, const StillWanted &stillWanted = {},
                      const TooLongToWaitFor &tooLong = {});

// The names of the subdirectories (links to directories included), sorted;
// names starting with "." only when asked for.
PackedNames listSubdirectories(const DirectoryReader &reader, const QByteArray &directory, bool includeHidden,
                               const StillWanted &stillWanted = {}, const TooLongToWaitFor &tooLong = {});

// What both lists show of one directory.
struct FolderListing {
    PackedNames files;
    PackedNames subdirectories;
};

// The files as listFiles lists them and, when subdirectoriesWithHidden is
// given, the subdirectories as listSubdirectories lists them with it, from
// one read of the directory.
FolderListing listFolder(const DirectoryReader &reader, const QByteArray &directory, const FilePatterns &patterns,
                         const AttributeFlags &flags, std::optional<bool> subdirectoriesWithHidden,
                         const StillWanted &stillWanted = {}, const TooLongToWaitFor &tooLong = {});

} // namespace pelkora
