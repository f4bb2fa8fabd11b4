#include "state/FileAttributes.h"

#include <sys/stat.h>

namespace pelkora {

bool isListed(const FileAttributes &attributes, const AttributeFlags &flags)
{
    if (attributes.hidden && !flags.hidden)
        return false;
    if (attributes.system && !flags.system)
        return false;
    if (flags.normal)
        return true;
    const bool hasAny = attributes.readOnly || attributes.hidden || attributes.system || attributes.archive;
    return hasAny && (!attributes.readOnly || flags.readOnly) && (!attributes.archive || flags.archive);
}

bool isReadOnlyMode(unsigned mode)
{
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool isReadOnlyFile(const QByteArray &path)
{
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 && isReadOnlyMode(status.st_mode);
}

bool needsReadOnlyAttribute(const AttributeFlags &flags)
{
    return !flags.normal;
}

} // namespace pelkora
