#pragma once

#include <QString>

#include <optional>

namespace pelkora {

struct OwnerInfo {
    QString owner;
    QString organisation;
};

// The names of the person who owns this installation, for the About box.
class OwnerNames {
public:
    virtual ~OwnerNames() = default;
    // Nothing when the names cannot be read.
    virtual std::optional<OwnerInfo> read() = 0;
};

} // namespace pelkora
