#pragma once

#include <QByteArray>

#include <functional>
#include <vector>

namespace pelkora {

// The most tasks of one file system that run at once.
inline constexpr int kReadingThreadsPerFileSystem = 4;

// Runs a task on one of the threads kept for reading the disk, counted
// against the file system that holds path (an empty path is a group of its
// own). A file system never runs more than kReadingThreadsPerFileSystem
// tasks at once, so a hung mount holds only a few threads and every other
// file system is still served; its later tasks wait their turn, and one
// that is no longer wanted meanwhile is dropped unrun. The threads are
// never joined: the program's end never waits for a hung file system.
void runOnReadingThread(const QByteArray &path, std::function<void()> task,
                        std::function<bool()> stillWanted = {});

// The mount points that tell the file systems apart: a path belongs to the
// longest one that holds it, and to "/" when none does.
void setReadingMountPoints(std::vector<QByteArray> points);

} // namespace pelkora
