#include "state/DirectoryScan.h"

#include "platform/DirectoryReader.h"

namespace pelkora {

PackedNames listFiles(const DirectoryReader &reader, const QByteArray &directory, const FilePatterns &patterns, const AttributeFlags &flags)
{
    PackedNames names;
    const bool wantReadOnly = needsReadOnlyAttribute(flags);
    reader.read(directory, [&](DirectoryEntry &entry) {
        FileAttributes attributes;
        attributes.hidden = entry.name()[0] == '.';
        if (attributes.hidden && !flags.hidden)
            return;
        const QByteArrayView name(entry.name());
        if (!patterns.matches(name))
            return;
        // No type: a dangling link, or an entry gone since it was read.
        const std::optional<FileType> type = entry.type();
        if (type == FileType::Directory)
            return;
        attributes.system = type != FileType::Regular;
        if (wantReadOnly && type) {
            const std::optional<FileStatus> status = entry.status();
            if (!status)
                return;  // vanished while listing
            attributes.readOnly = isReadOnlyMode(status->permissions);
        }
        if (isListed(attributes, flags))
            names.append(name);
    });
    names.sort();
    return names;
}

PackedNames listSubdirectories(const DirectoryReader &reader, const QByteArray &directory, bool includeHidden)
{
    PackedNames names;
    reader.read(directory, [&](DirectoryEntry &entry) {
        if ((entry.name()[0] != '.' || includeHidden) && entry.type() == FileType::Directory)
            names.append(entry.name());
    });
    names.sort();
    return names;
}

} // namespace pelkora
