/*
 * Measures how long an event loop is blocked by watching a 1 ms timer run late. longestStall does
 * one measurement in a loop of its own, and reportStall repeats it per iteration and turns the
 * results into counters.
 */
#include "EventLoopStall.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace pelkora::bench {

std::optional<double> longestStall(const std::function<void()> &choose, const std::function<bool()> &done,
                                   int timeoutMs)
{
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    bool finished = false;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        // Takes off the normal 1 ms interval: ticks 51 ms apart give a 50 ms stall.
        longest = std::max(longest, now - last - 1000000);
        last = now;
        // The choice is due at 10 ms, so a condition that already held beforehand cannot end the
        // run early. The gap is recorded first, so the last stall counts too.
        if (clock.elapsed() > 20 && done()) {
            finished = true;
            loop.quit();
        } else if (clock.elapsed() > timeoutMs) {
            loop.quit();
        }
    });
    // Runs from inside the loop, so time spent in choose itself delays the ticker and is measured.
    QTimer::singleShot(10, &loop, choose);
    clock.start();
    ticker.start();
    loop.exec();
    if (!finished)
        return std::nullopt;
    return double(longest) / 1e6;
}

void reportStall(benchmark::State &state, const std::function<void()> &choose, const std::function<bool()> &done,
                 const std::function<void()> &between)
{
    double worst = 0;
    double total = 0;
    for (auto _ : state) {
        const std::optional<double> stall = longestStall(choose, done);
        if (!stall) {
            state.SkipWithError("the work did not end in time");
            return;
        }
        worst = std::max(worst, *stall);
        total += *stall;
        if (between) {
            state.PauseTiming();
            between();
            state.ResumeTiming();
        }
    }
    state.counters["mean_stall_ms"] = total / double(state.iterations());
    state.counters["worst_stall_ms"] = worst;
}

} // namespace pelkora::bench
