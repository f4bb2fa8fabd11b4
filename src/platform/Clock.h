#pragma once

#include <QDateTime>
#include <QLocale>

namespace pelkora {

// The current local time and the user's locale, for the caption clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    virtual QLocale locale() const = 0;
};

} // namespace pelkora
