#pragma once

#include <QByteArray>

#include <functional>
#include <vector>

namespace pelkora {

// The most tasks that run at once for one folder, and for one file system.
inline constexpr int kReadingThreadsPerFolder = 4;
inline constexpr int kReadingThreadsPerFileSystem = 16;

// Runs a task on one of the threads kept for reading the disk, counted
// against the folder it reads (an empty one is a group of its own) and the
// file system that holds it. Within those bounds a hung folder, or a hung
// mount, holds only a few threads, and every other place is still served;
// its later tasks wait their turn, and one that is no longer wanted
// meanwhile is dropped unrun. The threads are never joined: the program's
// end never waits for a hung file system.
void runOnReadingThread(const QByteArray &folder, std::function<void()> task,
                        std::function<bool()> stillWanted = {});

// The mount points that tell the file systems apart: a path belongs to the
// longest one that holds it, and to "/" when none does.
void setReadingMountPoints(std::vector<QByteArray> points);

} // namespace pelkora
