#pragma once

#include "platform/SessionChannel.h"

#include <QByteArray>
#include <QObject>

#include <chrono>

namespace pelkora {

// The hand-over channel as a local socket in a folder only this user may
// enter ($XDG_RUNTIME_DIR, else /tmp/pelkora-UID), one socket per display.
// Both ends check that the other runs as this user.
class LocalSessionChannel final : public QObject, public SessionChannel {
public:
    enum class Start {
        HandedOver,  // a running copy took the hand-over: this start ends
        Listening,   // this copy is the one later starts reach
        Alone,       // no private channel: this copy runs on its own
    };

    // The socket's path for this user and display; empty when there is no
    // folder only this user may enter, or no display to name.
    static QByteArray socketPath(const QByteArray &runtimeFolder, const QByteArray &display,
                                 const QByteArray &waylandDisplay);
    // The path for this process's environment.
    static QByteArray socketPathFromEnvironment();

    explicit LocalSessionChannel(QByteArray socketPath);
    ~LocalSessionChannel() override;

    // Hands over to the copy listening at the path when it answers within
    // the deadline; otherwise (no copy, a copy gone, hung or too busy to
    // answer) this copy takes the path over. Needs no event loop.
    Start handOverOrListen(const HandOver &handOver, std::chrono::milliseconds deadline);
    // Needs the application object; only after handOverOrListen gave Listening.
    void listen(Arrival arrival) override;

    // How long a later start may take to send its message.
    static constexpr std::chrono::milliseconds kReadDeadline{2000};
    // Connections read at once; more are closed unread.
    static constexpr int kMaxConnections = 8;

private:
    class Connection;
    void acceptConnections();
    void finish(Connection *connection);

    QByteArray path_;
    int listenFd_ = -1;
    Arrival arrival_;
    int connections_ = 0;
};

} // namespace pelkora
