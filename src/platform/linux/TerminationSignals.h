#pragma once

#include <QObject>

class QSocketNotifier;

namespace pelkora {

// Turns SIGTERM, SIGHUP and SIGINT (a terminal closing, a system stopping)
// and the application's Quit event (the session manager ending the session)
// into a Qt signal on the event loop, so the program leaves its usual way,
// also from inside a modal box. A session save that is not a logout sends no
// Quit and so ends nothing.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSocketNotifier *notifier_ = nullptr;
};

// Ends the process at once, running no destructor and no exit handler: what
// had to be saved is durable by then, and nothing of the program may run
// after it.
[[noreturn]] void endProcessNow();

} // namespace pelkora
