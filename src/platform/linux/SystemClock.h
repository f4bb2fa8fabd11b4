/*
 * Answers each call with the system's current local time and locale, storing nothing between
 * calls.
 */
#pragma once

#include "platform/Clock.h"

namespace pelkora {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QLocale locale() const override { return QLocale::system(); }
};

} // namespace pelkora
