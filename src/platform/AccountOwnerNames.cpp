/*
 * Looks up the current user's full name in the system password database, falling back to the login
 * name.
 */
#include "platform/AccountOwnerNames.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace pelkora {

QString AccountOwnerNames::fullNameFromComment(const QByteArray &comment)
{
    // Only the part before the first comma is the name.
    const int comma = comment.indexOf(',');
    return QString::fromUtf8(comma < 0 ? comment : comment.left(comma)).trimmed();
}

std::optional<OwnerInfo> AccountOwnerNames::read()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system sets no limit, hence the fixed size.
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry {};
    passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return std::nullopt;
    OwnerInfo info;
    info.owner = fullNameFromComment(QByteArray(found->pw_gecos ? found->pw_gecos : ""));
    if (info.owner.isEmpty())
        info.owner = QString::fromUtf8(found->pw_name);
    return info;
}

} // namespace pelkora
