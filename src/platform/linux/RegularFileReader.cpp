/*
 * Hands the caller sole ownership of an opened regular file, or null when RegularFile::open
 * refuses the path.
 */
#include "platform/linux/RegularFileReader.h"

#include "platform/linux/PosixFiles.h"

namespace pelkora {

std::unique_ptr<OpenFile> RegularFileReader::open(const QByteArray &path)
{
    RegularFile file = RegularFile::open(path);
    if (!file.isOpen())
        return nullptr;
    return std::make_unique<RegularFile>(std::move(file));
}

} // namespace pelkora
