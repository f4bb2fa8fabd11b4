#pragma once

#include "platform/FileReader.h"

namespace pelkora {

// Opens regular files only, as RegularFile does.
class RegularFileReader final : public FileReader {
public:
    std::unique_ptr<OpenFile> open(const QByteArray &path) override;
};

} // namespace pelkora
