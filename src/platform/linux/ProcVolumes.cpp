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
    return browsableMountPoints(parseMountInfo(file.read(4 << 20)));
}

bool ProcVolumes::isFolder(const QByteArray &mountPoint) const
{
    // Containers bind-mount single files (/etc/hosts); only folders are volumes.
    struct stat st {};
    return ::stat(mountPoint.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace pelkora
