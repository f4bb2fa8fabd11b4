#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace pelkora {

// Turns for the picture decodes, which take up to a large picture's memory
// each: at most kMostDecodes run at once, the one wanted and one that was
// wanted when it began, so stepping fast through large pictures never piles
// up decodes no one waits for. Safe to use from any thread; it must outlive
// every turn.
class DecodeTurns {
public:
    static constexpr int kMostDecodes = 2;

    // Held while a decode runs.
    class Turn {
    public:
        explicit Turn(DecodeTurns &turns) : turns_(turns) {}
        ~Turn();
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;

    private:
        DecodeTurns &turns_;
    };

    // Waits for a turn while stillWanted; nothing once no longer wanted.
    std::unique_ptr<Turn> take(const std::function<bool()> &stillWanted);

private:
    std::mutex mutex_;
    std::condition_variable freed_;
    int running_ = 0;
};

} // namespace pelkora
