#include "state/DirectoryScan.h"

#include "platform/DirectoryReader.h"

namespace pelkora {
namespace {

// How many entries are read between two looks at whether the listing is still wanted.
constexpr unsigned kEntriesBetweenLooks = 1024;
// Past this many entries a listing cannot end in time to be shown at once:
// reading, sorting and showing 100,000 names takes about 50 ms, 30,000 about
// 15 ms.
constexpr unsigned kEntriesTooManyToWaitFor = 32 * kEntriesBetweenLooks;

// Reads the directory, handing each entry to take; false when the listing
// was no longer wanted before the end.
template <typename Take>
bool scan(const DirectoryReader &reader, const QByteArray &directory, const StillWanted &stillWanted,
          const TooLongToWaitFor &tooLong, const Take &take)
{
    unsigned seen = 0;
    bool dropped = false;
    reader.read(directory, [&](DirectoryEntry &entry) {
        if (++seen % kEntriesBetweenLooks == 0) {
            if (stillWanted && !stillWanted()) {
                dropped = true;
                return false;
            }
            if (seen == kEntriesTooManyToWaitFor && tooLong)
                tooLong();
        }
        take(entry, QByteArrayView(entry.name()));
        return true;
    });
    return !dropped;
}

bool isListedFile(DirectoryEntry &entry, QByteArrayView name, const FilePatterns &patterns, const AttributeFlags &flags,
                  bool wantReadOnly)
{
    FileAttributes attributes;
    attributes.hidden = name[0] == '.';
    if (attributes.hidden && !flags.hidden)
        return false;
    if (!patterns.matches(name))
        return false;
    // No type: a dangling link, or an entry gone since it was read.
    const std::optional<FileType> type = entry.type();
    if (type == FileType::Directory)
        return false;
    attributes.system = type != FileType::Regular;
    if (wantReadOnly && type) {
        const std::optional<FileStatus> status = entry.status();
        if (!status)
            return false;  // vanished while listing
        attributes.readOnly = isReadOnlyMode(status->permissions);
    }
    return isListed(attributes, flags);
}

bool isListedSubdirectory(DirectoryEntry &entry, QByteArrayView name, bool includeHidden)
{
    return (name[0] != '.' || includeHidden) && entry.type() == FileType::Directory;
}

} // namespace

FolderListing listFolder(const DirectoryReader &reader, const QByteArray &directory, const FilePatterns &patterns,
                         const AttributeFlags &flags, std::optional<bool> subdirectoriesWithHidden,
                         const StillWanted &stillWanted, const TooLongToWaitFor &tooLong)
{
    const bool wantReadOnly = needsReadOnlyAttribute(flags);
    FolderListing listing;
    const bool whole = scan(reader, directory, stillWanted, tooLong, [&](DirectoryEntry &entry, QByteArrayView name) {
        if (subdirectoriesWithHidden && isListedSubdirectory(entry, name, *subdirectoriesWithHidden))
            listing.subdirectories.append(name);
        else if (isListedFile(entry, name, patterns, flags, wantReadOnly))
            listing.files.append(name);
    });
    if (!whole)
        return {};
    listing.files.sort();
    listing.subdirectories.sort();
    return listing;
}

PackedNames listFiles(const DirectoryReader &reader, const QByteArray &directory, const FilePatterns &patterns,
                      const AttributeFlags &flags, const StillWanted &stillWanted, const TooLongToWaitFor &tooLong)
{
    return std::move(listFolder(reader, directory, patterns, flags, std::nullopt, stillWanted, tooLong).files);
}

PackedNames listSubdirectories(const DirectoryReader &reader, const QByteArray &directory, bool includeHidden,
                               const StillWanted &stillWanted, const TooLongToWaitFor &tooLong)
{
    PackedNames names;
    const bool whole = scan(reader, directory, stillWanted, tooLong, [&](DirectoryEntry &entry, QByteArrayView name) {
        if (isListedSubdirectory(entry, name, includeHidden))
            names.append(name);
    });
    if (!whole)
        return {};
    names.sort();
    return names;
}

} // namespace pelkora
