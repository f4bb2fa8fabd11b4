#include "state/DirectoryScan.h"

#include "platform/linux/DirectoryReader.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace pelkora {
namespace {

char foldCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

} // namespace

void sortNames(std::vector<QByteArray> &names)
{
    // Folding each name once into one buffer lets the sort compare with memcmp.
    std::string folded;
    std::vector<size_t> offsets;
    offsets.reserve(names.size() + 1);
    for (const QByteArray &name : names) {
        offsets.push_back(folded.size());
        for (char c : name)
            folded.push_back(foldCase(c));
    }
    offsets.push_back(folded.size());
    const auto key = [&](size_t i) {
        return std::string_view(folded.data() + offsets[i], offsets[i + 1] - offsets[i]);
    };
    std::vector<size_t> order(names.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int byKey = key(a).compare(key(b));
        if (byKey != 0)
            return byKey < 0;
        return std::string_view(names[a].constData(), size_t(names[a].size()))
               < std::string_view(names[b].constData(), size_t(names[b].size()));
    });
    std::vector<QByteArray> sorted;
    sorted.reserve(names.size());
    for (size_t i : order)
        sorted.push_back(std::move(names[i]));
    names = std::move(sorted);
}

std::vector<QByteArray> listFiles(const QByteArray &directory, const FilePatterns &patterns,
                                  const AttributeFlags &flags)
{
    std::vector<QByteArray> names;
    const bool wantReadOnly = needsReadOnlyAttribute(flags);
    readDirectory(directory, [&](DirectoryEntry &entry) {
        FileAttributes attributes;
        attributes.hidden = entry.name()[0] == '.';
        if (attributes.hidden && !flags.hidden)
            return;
        const QByteArray name(entry.name());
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
            names.push_back(name);
    });
    sortNames(names);
    return names;
}

std::vector<QByteArray> listSubdirectories(const QByteArray &directory, bool includeHidden)
{
    std::vector<QByteArray> names;
    readDirectory(directory, [&](DirectoryEntry &entry) {
        if ((entry.name()[0] != '.' || includeHidden) && entry.type() == FileType::Directory)
            names.emplace_back(entry.name());
    });
    sortNames(names);
    return names;
}

} // namespace pelkora
