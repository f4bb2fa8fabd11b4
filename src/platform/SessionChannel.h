#pragma once

#include "platform/HandOver.h"

#include <functional>

namespace pelkora {

// One window per user and display: later starts hand their folder to the
// running copy over a channel only this user reaches.
class SessionChannel {
public:
    virtual ~SessionChannel() = default;
    using Arrival = std::function<void(const HandOver &handOver)>;
    // From now on, each hand-over of a later start runs arrival on the
    // window's thread. What arrives is only framed and bounded: the folder
    // may be anything.
    virtual void listen(Arrival arrival) = 0;
};

} // namespace pelkora
