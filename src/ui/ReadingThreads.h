#pragma once

#include <functional>

namespace pelkora {

// Runs a task on one of a few threads kept for reading the disk. A task that
// hangs holds its thread for good; the others go on. The threads are never
// joined, so the program's end never waits for a hung file system; once
// every thread hangs, later tasks wait their turn.
void runOnReadingThread(std::function<void()> task);

} // namespace pelkora
