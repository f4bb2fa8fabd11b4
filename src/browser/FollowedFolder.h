#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace pelkora {

class FolderWatch;

// Re-reads the lists when the folder they show changes on disk: at once for
// the first change, then at most once a second while changes keep coming.
class FollowedFolder final : public QObject {
public:
    FollowedFolder(FolderWatch &watch, std::function<void()> reread);
    ~FollowedFolder() override;

    void follow(const QByteArray &path);

private:
    void changed();

    FolderWatch &watch_;
    std::function<void()> reread_;
    // Runs for a second after each re-read.
    QTimer quiet_;
    bool changedMeanwhile_ = false;
};

} // namespace pelkora
