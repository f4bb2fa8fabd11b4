#pragma once

#include <QByteArray>

namespace pelkora {

// The process's current directory, which a started program inherits.
class CurrentDirectory {
public:
    virtual ~CurrentDirectory() = default;
    // The current directory as bytes.
    virtual QByteArray path() const = 0;
    // Makes a directory current; false when it cannot be, and the current
    // directory stays.
    virtual bool change(const QByteArray &directory) = 0;
};

} // namespace pelkora
