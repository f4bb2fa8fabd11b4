#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace pelkora {

// What a preview shows once its file is read.
struct PreviewResult {
    std::optional<QString> text;  // nothing when the file could not be read
    QImage picture;
};

// Reads previews on threads of their own, so that a slow or hung file system
// never holds up the window. Only the newest request is ever shown. A thread
// that never comes back is abandoned: it shares nothing with this object but
// a mailbox, and nothing waits for it.
class BackgroundPreview final : public QObject {
public:
    using Read = std::function<PreviewResult()>;  // runs on the reading thread
    using Show = std::function<void(const PreviewResult &)>;

    // How long a request waits for its read before the window goes on: a
    // local file is shown at once, as if read in place, without a frame of
    // empty pane; anything slower shows when it is done.
    // It counts from when the read begins: a thread the system is slow to
    // start is no slow file, but the window waits kWaitForStart at most.
    static constexpr std::chrono::milliseconds kWaitInPlace{30};
    static constexpr std::chrono::milliseconds kWaitForStart{250};

    explicit BackgroundPreview(QObject *parent = nullptr);
    ~BackgroundPreview() override;

    // Drops the request before, runs read on a new thread, and calls show
    // with its result: before returning when the read ends within
    // kWaitInPlace (then true), else later from the event loop.
    bool start(Read read, Show show);
    // Drops the request waiting, if any: its result is never shown.
    void cancel();

private:
    struct Mailbox;
    void deliver(quint64 generation);

    std::shared_ptr<Mailbox> mailbox_;
    Show show_;
};

} // namespace pelkora
