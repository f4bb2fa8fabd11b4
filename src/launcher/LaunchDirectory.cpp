/*
 * Cuts a path down to its directory by text alone.
 */
#include "launcher/LaunchDirectory.h"

namespace pelkora {

std::optional<QByteArray> launchDirectory(const QByteArray &path)
{
    if (path.size() < 2)
        return std::nullopt;
    // Skipping the final character makes "/a/b/" give "/a", not "/a/b".
    const qsizetype slash = path.lastIndexOf('/', path.size() - 2);
    if (slash < 0)
        return std::nullopt;
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

} // namespace pelkora
