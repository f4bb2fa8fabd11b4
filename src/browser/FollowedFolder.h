#pragma once

#include "platform/FolderWatch.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace pelkora {

// Re-reads the lists when the folder they show changes on disk: at once for
// the first change, then at most once a second while changes keep coming.
// A folder that goes is looked for again at its path, at once and then once
// a second for a minute, and followed again once it is made anew.
class FollowedFolder final : public QObject {
public:
    FollowedFolder(FolderWatch &watch, std::function<void()> reread);
    ~FollowedFolder() override;

    // since: when the lists began to read the folder, if before this.
    void follow(const QByteArray &path, FolderWatch::Since since = {});

private:
    void watchPath(FolderWatch::Since since = {});
    void handleFolderEvent(FolderEvent event);
    void changed();

    FolderWatch &watch_;
    std::function<void()> reread_;
    QByteArray path_;
    // Runs for a second after each re-read.
    QTimer quiet_;
    bool changedMeanwhile_ = false;
    // Between the looks for a folder that went.
    QTimer lookAgain_;
    int looks_ = 0;
};

} // namespace pelkora
