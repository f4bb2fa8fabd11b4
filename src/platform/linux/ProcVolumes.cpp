#include "platform/linux/ProcVolumes.h"

#include "platform/MountTable.h"

#include <QFile>

#include <sys/stat.h>

namespace pelkora {

std::vector<QByteArray> ProcVolumes::mountPoints() const
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {QByteArrayLiteral("/")};
    // mountinfo is a few kilobytes; a bound keeps a strange one harmless.
    const std::vector<QByteArray> points = browsableMountPoints(parseMountInfo(file.read(4 << 20)));
    std::vector<QByteArray> folders;
    for (const QByteArray &point : points) {
        struct stat st {};
        // Containers bind-mount single files (/etc/hosts); only folders are volumes.
        if (point == "/" || (::stat(point.constData(), &st) == 0 && S_ISDIR(st.st_mode)))
            folders.push_back(point);
    }
    return folders;
}

} // namespace pelkora
