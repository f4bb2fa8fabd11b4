#pragma once

#include <QString>

namespace pelkora {

// Where the settings store and the listing file live.
class ConfigFolder {
public:
    virtual ~ConfigFolder() = default;
    // The folder's path; it is created when missing.
    virtual QString path() const = 0;
};

} // namespace pelkora
