/*
 * Turns the text of the mount table into the list of places to browse. Each line is cut down to
 * its mount point and file system type, each entry is judged by type and then by path, and what
 * passes is listed once and sorted. The functions work only on what they are given and read no
 * file themselves.
 */
#include "platform/MountTable.h"

#include <QList>

#include <algorithm>
#include <array>
#include <string_view>

namespace pelkora {
namespace {

// Mount points in mountinfo escape blanks and backslashes as octal "\040".
QByteArray unescapeMountField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        // Three characters must follow the backslash; otherwise it is kept as text.
        if (c == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int value = digits.toInt(&ok, 8);
            // "my\040disk" becomes "my disk", as octal 040 is 32; \777 would be 511, which fits no
            // byte, and stays as it is.
            if (ok && digits.size() == 3 && value < 256) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

constexpr std::array<std::string_view, 26> kPseudoTypes = {
    "proc",      "sysfs",     "cgroup",      "cgroup2",  "devpts",     "devtmpfs", "securityfs",
    "pstore",    "debugfs",   "tracefs",     "configfs", "fusectl",    "mqueue",   "hugetlbfs",
    "bpf",       "autofs",    "binfmt_misc", "efivarfs", "rpc_pipefs", "nsfs",     "ramfs",
    "selinuxfs", "fuse.gvfsd-fuse", "fuse.portal", "squashfs", "nfsd",
};

bool startsWithFolder(const QByteArray &path, std::string_view folder)
{
    const QByteArray f(folder.data(), qsizetype(folder.size()));
    // The added slash keeps "/developer" from counting as inside "/dev".
    return path == f || path.startsWith(f + '/');
}

} // namespace

std::vector<MountEntry> parseMountInfo(const QByteArray &text)
{
    std::vector<MountEntry> entries;
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // id parent major:minor root mount-point options [optional...] - type source super
        const qsizetype dash = fields.indexOf(QByteArrayLiteral("-"), 6);
        // The optional fields vary in number, so the type is found from the dash: with none, the
        // dash is field 6 and the type field 7. The empty piece after the last newline is dropped
        // here too.
        if (fields.size() < 7 || dash < 0 || dash + 1 >= fields.size())
            continue;
        entries.push_back({unescapeMountField(fields[4]), fields[dash + 1]});
    }
    return entries;
}

bool isBrowsableMount(const MountEntry &entry)
{
    // Accepted before the type is looked at, so the root stays even on a listed type such as
    // squashfs.
    if (entry.mountPoint == "/")
        return true;
    const std::string_view type(entry.fileSystemType.constData(), size_t(entry.fileSystemType.size()));
    if (std::find(kPseudoTypes.begin(), kPseudoTypes.end(), type) != kPseudoTypes.end())
        return false;
    // The path is tested as well, since a type not listed above, such as tmpfs, can be mounted at
    // /dev/shm.
    if (startsWithFolder(entry.mountPoint, "/proc") || startsWithFolder(entry.mountPoint, "/sys")
        || startsWithFolder(entry.mountPoint, "/dev") || startsWithFolder(entry.mountPoint, "/snap"))
        return false;
    // Removable media are mounted below /run/media; the rest of /run is the system's.
    if (startsWithFolder(entry.mountPoint, "/run"))
        return entry.mountPoint.startsWith("/run/media/");
    return true;
}

std::vector<QByteArray> browsableMountPoints(const std::vector<MountEntry> &entries)
{
    // The root is there even when no entry names it; an entry that does is then dropped as a
    // duplicate.
    std::vector<QByteArray> points{QByteArrayLiteral("/")};
    for (const MountEntry &entry : entries) {
        if (isBrowsableMount(entry) && std::find(points.begin(), points.end(), entry.mountPoint) == points.end())
            points.push_back(entry.mountPoint);
    }
    // Sorting starts after the root, which keeps it first.
    std::sort(points.begin() + 1, points.end());
    return points;
}

} // namespace pelkora
