#pragma once

#include "platform/SessionChannel.h"

namespace pelkora::testing {

// Lets a test hand over as a later start would.
class FakeSessionChannel final : public SessionChannel {
public:
    void listen(Arrival arrival) override { arrival_ = std::move(arrival); }
    void handOver(const HandOver &handOver) const { arrival_(handOver); }

private:
    Arrival arrival_;
};

} // namespace pelkora::testing
