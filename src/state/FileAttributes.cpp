/*
 * These are pure checks on flags and mode bits that decide what a file list shows; no file is
 * touched here.
 */
#include "state/FileAttributes.h"

namespace pelkora {

bool isListed(const FileAttributes &attributes, const AttributeFlags &flags)
{
    if (attributes.hidden && !flags.hidden)
        return false;
    if (attributes.system && !flags.system)
        return false;
    if (flags.normal)
        return true;
    // Hidden and system were settled above, so only the read-only and archive flags are left to
    // test.
    const bool hasAny = attributes.readOnly || attributes.hidden || attributes.system || attributes.archive;
    return hasAny && (!attributes.readOnly || flags.readOnly) && (!attributes.archive || flags.archive);
}

bool isReadOnlyMode(unsigned mode)
{
    // The write bits for owner, group and others; POSIX fixes their values.
    constexpr unsigned kWriteBits = 0222;
    return (mode & kWriteBits) == 0;
}

bool needsReadOnlyAttribute(const AttributeFlags &flags)
{
    // With normal on, isListed returns before it looks at readOnly.
    return !flags.normal;
}

} // namespace pelkora
