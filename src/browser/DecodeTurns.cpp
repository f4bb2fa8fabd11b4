#include "browser/DecodeTurns.h"

#include <chrono>

namespace pelkora {

DecodeTurns::Turn::~Turn()
{
    {
        const std::lock_guard lock(turns_.mutex_);
        --turns_.running_;
    }
    turns_.freed_.notify_all();
}

std::unique_ptr<DecodeTurns::Turn> DecodeTurns::take(const std::function<bool()> &stillWanted)
{
    std::unique_lock lock(mutex_);
    // Whether it is still wanted changes unannounced: look now and then.
    while (stillWanted() && running_ >= kMostDecodes)
        freed_.wait_for(lock, std::chrono::milliseconds(10));
    if (!stillWanted())
        return nullptr;
    ++running_;
    return std::make_unique<Turn>(*this);
}

} // namespace pelkora
