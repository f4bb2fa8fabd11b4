#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

namespace pelkora::bench {

// Runs the event loop with a 1 ms timer, makes the choice, and goes on until
// done() says the work is over or the timeout has passed; gives the timer's
// longest lateness in ms, nothing on a timeout.
std::optional<double> longestStall(const std::function<void()> &choose, const std::function<bool()> &done,
                                   int timeoutMs = 120000);

// The mean and worst stall of the benchmark's iterations as counters; a
// timeout ends the benchmark with an error.
void reportStall(benchmark::State &state, const std::function<void()> &choose, const std::function<bool()> &done,
                 const std::function<void()> &between = {});

} // namespace pelkora::bench
