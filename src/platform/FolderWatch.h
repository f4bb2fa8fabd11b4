#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>
#include <optional>

namespace pelkora {

// What a watch of a folder tells.
enum class FolderEvent {
    Changed,   // files came, went, were renamed or changed their attributes
    Watching,  // the watch is set up: changes from now on are seen
    Ended,     // the folder went, or was none: nothing more is seen
};

// Tells what happens to one watched folder.
class FolderWatch {
public:
    virtual ~FolderWatch() = default;
    using Since = std::optional<std::chrono::system_clock::time_point>;
    // Watches the folder at path instead of any before; events runs on the
    // window's thread. An empty path watches nothing. Setting up the watch
    // never waits on the folder's file system. A watch set up after the
    // folder was listed (since: when that listing began) tells Changed,
    // after Watching, when the folder changed between the two.
    virtual void watch(const QByteArray &path, std::function<void(FolderEvent)> events, Since since = {}) = 0;
};

} // namespace pelkora
