/*
 * Looks up the account of the process's real user in the password database and takes the owner
 * from its comment field. An empty full name, as in ",Room 4", gives way to the login name, so the
 * caller gets nothing only when the look-up itself yields no entry.
 */
#include "platform/linux/AccountOwnerNames.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace pelkora {

QString AccountOwnerNames::fullNameFromComment(const QByteArray &comment)
{
    const qsizetype comma = comment.indexOf(',');
    QByteArray name = comma < 0 ? comment : comment.left(comma);
    // Only trailing blanks go; leading ones and other white space stay.
    while (name.endsWith(' '))
        name.chop(1);
    return QString::fromUtf8(name);
}

std::optional<OwnerInfo> AccountOwnerNames::read()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit, hence the fallback size. The entry's strings lie in
    // this buffer, so it must outlast their use.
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
