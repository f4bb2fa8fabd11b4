#include "browser/FollowedFolder.h"

namespace pelkora {
namespace {

// How often a folder that went is looked for, once a second after the first.
constexpr int kMostLooks = 60;

} // namespace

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
    lookAgain_.setSingleShot(true);
    lookAgain_.setInterval(1000);
    connect(&lookAgain_, &QTimer::timeout, this, [this] { watchPath(); });
}

FollowedFolder::~FollowedFolder()
{
    // The watch outlives the lists: it must not call back into them.
    watch_.watch({}, nullptr);
}

void FollowedFolder::follow(const QByteArray &path, FolderWatch::Since since)
{
    // The lists read the new folder themselves.
    quiet_.stop();
    changedMeanwhile_ = false;
    lookAgain_.stop();
    looks_ = 0;
    path_ = path;
    watchPath(since);
}

void FollowedFolder::watchPath(FolderWatch::Since since)
{
    watch_.watch(path_, [this](FolderEvent happened) { handleFolderEvent(happened); }, since);
}

void FollowedFolder::handleFolderEvent(FolderEvent event)
{
    switch (event) {
    case FolderEvent::Changed:
        changed();
        return;
    case FolderEvent::Watching:
        // A folder found again may hold anything by now.
        if (std::exchange(looks_, 0) > 0)
            changed();
        return;
    case FolderEvent::Ended:
        // The lists show it gone, or what took its place.
        changed();
        if (looks_ < kMostLooks) {
            if (looks_++ == 0)
                watchPath();
            else
                lookAgain_.start();
        }
        return;
    }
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
