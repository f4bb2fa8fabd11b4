#pragma once

#include "ui/BackgroundRead.h"

namespace pelkora::testing {

// What the test programs wait for every read, on screen or not: long enough
// for any read that is not held back.
inline constexpr BackgroundRead::Waits kWaitsForEveryRead{std::chrono::seconds(20), std::chrono::seconds(20), true};

// The program's own waits while a test holds reads back.
class ProgramReadWaits {
public:
    ProgramReadWaits() { BackgroundRead::setWaits({}); }
    ~ProgramReadWaits() { BackgroundRead::setWaits(kWaitsForEveryRead); }
    ProgramReadWaits(const ProgramReadWaits &) = delete;
    ProgramReadWaits &operator=(const ProgramReadWaits &) = delete;
};

} // namespace pelkora::testing
