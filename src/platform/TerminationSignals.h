#pragma once

#include <QObject>

class QSocketNotifier;

namespace pelkora {

// Turns SIGTERM, SIGHUP and SIGINT (a session ending, a terminal closing)
// into a Qt signal on the event loop, so the program leaves its usual way.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested();

private:
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace pelkora
