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

// Reads the directory, keeping the names for which keep(entry, name) holds,
// and sorts them; nothing once the listing is no longer wanted.
template <typename Keep>
PackedNames scan(const DirectoryReader &reader, const QByteArray &directory, const StillWanted &stillWanted,
                 const TooLongToWaitFor &tooLong, const Keep &keep)
{
    PackedNames names;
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
        const QByteArrayView name(entry.name());
        if (keep(entry, name))
            names.append(name);
        return true;
    });
    if (dropped)
        return {};
    names.sort();
    return names;
}

} // namespace

PackedNames listFiles(const DirectoryReader &reader, const QByteArray &directory, const FilePatterns &patterns,
                      const AttributeFlags &flags, const StillWanted &stillWanted, const TooLongToWaitFor &tooLong)
{
    const bool wantReadOnly = needsReadOnlyAttribute(flags);
    return scan(reader, directory, stillWanted, tooLong, [&](DirectoryEntry &entry, QByteArrayView name) {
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
    });
}

PackedNames listSubdirectories(const DirectoryReader &reader, const QByteArray &directory, bool includeHidden,
                               const StillWanted &stillWanted, const TooLongToWaitFor &tooLong)
{
    return scan(reader, directory, stillWanted, tooLong, [&](DirectoryEntry &entry, QByteArrayView name) {
        return (name[0] != '.' || includeHidden) && entry.type() == FileType::Directory;
    });
}

} // namespace pelkora
