#include "state/DirectoryScan.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelkora {
namespace {

enum class EntryKind { Regular, Directory, Other, Missing };

// Opens a directory without following into anything that is not one.
class DirectoryStream {
public:
    explicit DirectoryStream(const QByteArray &path)
    {
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            dir_ = ::fdopendir(fd);
            if (!dir_)
                ::close(fd);
        }
    }
    ~DirectoryStream()
    {
        if (dir_)
            ::closedir(dir_);
    }
    DirectoryStream(const DirectoryStream &) = delete;
    DirectoryStream &operator=(const DirectoryStream &) = delete;

    dirent *next() { return dir_ ? ::readdir(dir_) : nullptr; }
    int fd() const { return dir_ ? ::dirfd(dir_) : -1; }

private:
    DIR *dir_ = nullptr;
};

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

EntryKind kindFromMode(mode_t mode)
{
    if (S_ISREG(mode))
        return EntryKind::Regular;
    if (S_ISDIR(mode))
        return EntryKind::Directory;
    return EntryKind::Other;
}

// The kind of the entry's target, from the directory entry when it tells.
EntryKind entryKind(int dirFd, const dirent *entry, struct stat *status, bool *statted)
{
    switch (entry->d_type) {
    case DT_REG: return EntryKind::Regular;
    case DT_DIR: return EntryKind::Directory;
    case DT_LNK:
    case DT_UNKNOWN: break;
    default: return EntryKind::Other;
    }
    *statted = true;
    if (::fstatat(dirFd, entry->d_name, status, 0) != 0)
        return EntryKind::Missing;  // a dangling link
    return kindFromMode(status->st_mode);
}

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
    DirectoryStream stream(directory);
    const bool wantReadOnly = needsReadOnlyAttribute(flags);
    while (const dirent *entry = stream.next()) {
        if (isDotOrDotDot(entry->d_name))
            continue;
        FileAttributes attributes;
        attributes.hidden = entry->d_name[0] == '.';
        if (attributes.hidden && !flags.hidden)
            continue;
        const QByteArray name(entry->d_name);
        if (!patterns.matches(name))
            continue;
        struct stat status {};
        bool statted = false;
        const EntryKind kind = entryKind(stream.fd(), entry, &status, &statted);
        if (kind == EntryKind::Directory)
            continue;
        attributes.system = kind != EntryKind::Regular;
        if (wantReadOnly && kind != EntryKind::Missing) {
            if (!statted && ::fstatat(stream.fd(), entry->d_name, &status, 0) != 0)
                continue;  // vanished while listing
            attributes.readOnly = isReadOnlyMode(status.st_mode);
        }
        if (isListed(attributes, flags))
            names.push_back(name);
    }
    sortNames(names);
    return names;
}

std::vector<QByteArray> listSubdirectories(const QByteArray &directory, bool includeHidden)
{
    std::vector<QByteArray> names;
    DirectoryStream stream(directory);
    while (const dirent *entry = stream.next()) {
        if (isDotOrDotDot(entry->d_name) || (entry->d_name[0] == '.' && !includeHidden))
            continue;
        struct stat status {};
        bool statted = false;
        if (entryKind(stream.fd(), entry, &status, &statted) == EntryKind::Directory)
            names.emplace_back(entry->d_name);
    }
    sortNames(names);
    return names;
}

} // namespace pelkora
