#pragma once

#include "platform/CurrentDirectory.h"

namespace pelkora {

class PosixCurrentDirectory final : public CurrentDirectory {
public:
    QByteArray path() const override;
    bool change(const QByteArray &directory) override;
};

// The process's current directory, as bytes; "/" when it cannot be read.
QByteArray currentWorkingDirectory();

} // namespace pelkora
