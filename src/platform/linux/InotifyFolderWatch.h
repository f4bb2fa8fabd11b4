#pragma once

#include "platform/FolderWatch.h"

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace pelkora {

// Watches a folder with inotify. The watch is added on a thread of its own,
// since adding it looks the path up, which hangs on a hung mount; the
// events are read on the window's thread.
class InotifyFolderWatch final : public QObject, public FolderWatch {
public:
    InotifyFolderWatch();
    ~InotifyFolderWatch() override;

    void watch(const QByteArray &path, std::function<void()> changed) override;
    // Whether the folder asked for last is watched yet; changes before are not seen.
    bool watching() const;

private:
    struct Shared;
    void readEvents();

    std::shared_ptr<Shared> shared_;
    QSocketNotifier *notifier_ = nullptr;
    std::function<void()> changed_;
};

} // namespace pelkora
