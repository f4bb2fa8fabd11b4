#include "state/DirectoryScan.h"

#include "platform/DirectoryReader.h"

namespace pelkora {
namespace {

// How many entries are read between two looks at whether the listing is still wanted.
constexpr unsigned kEntriesBetweenLooks = 1024;

// Reads the directory, keeping the names for which keep(entry, name) holds,
// and sorts them; nothing once the listing is no longer wanted.
template <typename Keep>
PackedNames scan(const DirectoryReader &reader, const QByteArray &directory, const StillWanted &stillWanted,
                 const Keep &keep)
{
    PackedNames names;
    unsigned seen = 0;
    bool dropped = false;
    reader.read(directory, [&](DirectoryEntry &entry) {
        if (++seen % kEntriesBetweenLooks == 0 && stillWanted && !stillWanted()) {
            dropped = true;
            return false;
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
                      const AttributeFlags &flags, const StillWanted &stillWanted)
{
    const bool wantReadOnly = needsReadOnlyAttribute(flags);
    return scan(reader, directory, stillWanted, [&](DirectoryEntry &entry, QByteArrayView name) {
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
                               const StillWanted &stillWanted)
{
    return scan(reader, directory, stillWanted, [&](DirectoryEntry &entry, QByteArrayView name) {
        return (name[0] != '.' || includeHidden) && entry.type() == FileType::Directory;
    });
}

} // namespace pelkora
