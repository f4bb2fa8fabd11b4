#include "browser/FollowedFolder.h"

#include "platform/FolderWatch.h"

namespace pelkora {

FollowedFolder::FollowedFolder(FolderWatch &watch, std::function<void()> reread)
    : watch_(watch), reread_(std::move(reread))
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(1000);
    // A coarse timer may end a little early: never more than once a second.
    quiet_.setTimerType(Qt::PreciseTimer);
    connect(&quiet_, &QTimer::timeout, this, [this] {
        if (std::exchange(changedMeanwhile_, false)) {
            reread_();
            quiet_.start();
        }
    });
}

FollowedFolder::~FollowedFolder()
{
    // The watch outlives the lists: it must not call back into them.
    watch_.watch({}, nullptr);
}

void FollowedFolder::follow(const QByteArray &path)
{
    // The lists read the new folder themselves.
    quiet_.stop();
    changedMeanwhile_ = false;
    watch_.watch(path, [this] { changed(); });
}

void FollowedFolder::changed()
{
    if (quiet_.isActive()) {
        changedMeanwhile_ = true;
        return;
    }
    reread_();
    quiet_.start();
}

} // namespace pelkora
