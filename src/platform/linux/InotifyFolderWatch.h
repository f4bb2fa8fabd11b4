#pragma once

#include "platform/FolderWatch.h"

#include <QObject>

#include <cstdint>
#include <memory>

class QSocketNotifier;

namespace pelkora {

// Watches a folder with inotify. Each watch is added on a thread of its
// own, since adding it looks the path up, which hangs on a hung mount: a
// hung add holds up only itself. The events are read on the window's thread.
class InotifyFolderWatch final : public QObject, public FolderWatch {
public:
    // inotify_add_watch, or what a test puts in its place.
    using AddWatch = std::function<int(int fd, const char *path, uint32_t mask)>;

    explicit InotifyFolderWatch(AddWatch addWatch = {});
    ~InotifyFolderWatch() override;

    void watch(const QByteArray &path, std::function<void(FolderEvent)> events, Since since = {}) override;
    // Whether the folder asked for last is watched yet; changes before are not seen.
    bool watching() const;

private:
    struct Shared;
    void readEvents();
    void deliver(quint64 generation, FolderEvent event);
    void tell(FolderEvent event);

    std::shared_ptr<Shared> shared_;
    QSocketNotifier *notifier_ = nullptr;
    std::function<void(FolderEvent)> events_;
};

} // namespace pelkora
