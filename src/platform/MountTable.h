#pragma once

#include <QByteArray>

#include <vector>

namespace pelkora {

struct MountEntry {
    QByteArray mountPoint;
    QByteArray fileSystemType;
};

// Reads the lines of /proc/self/mountinfo.
std::vector<MountEntry> parseMountInfo(const QByteArray &text);

// False for pseudo file systems (proc, sysfs, cgroups, ...) and for the
// system's own run-time mounts, which are no place to browse files.
bool isBrowsableMount(const MountEntry &entry);

// The browsable mount points, "/" first, the rest sorted, each once.
std::vector<QByteArray> browsableMountPoints(const std::vector<MountEntry> &entries);

} // namespace pelkora
