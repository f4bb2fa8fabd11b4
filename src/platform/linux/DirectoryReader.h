#pragma once

#include "platform/DirectoryReader.h"

namespace pelkora {

// Reads directories with readdir. An entry's type comes from the directory
// itself when the file system records it; otherwise, and for the
// permissions, from its status.
class PosixDirectoryReader final : public DirectoryReader {
public:
    void read(const QByteArray &path, const Visit &visit) const override;
    bool isDirectory(const QByteArray &path) const override;
};

} // namespace pelkora
