/*
 * Brings termination signals and the application's Quit event together in one Qt signal. The
 * signal handler only writes a byte to a pipe; a notifier on the read end then wakes the event
 * loop, where ordinary code may run. The pipe is shared by the whole process, so only one object
 * can use it at a time, and the application object must exist before it is constructed.
 */
#include "platform/linux/TerminationSignals.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace pelkora {
namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    // When the pipe is full the byte is dropped without loss, as those already waiting will wake
    // the loop.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    // Qt would close the windows it can and leave the rest running.
    QCoreApplication::instance()->installEventFilter(this);
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Draining merges signals that arrived together into one emission; the non-blocking end
        // lets read fail on an empty pipe and so ends the loop.
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        emit terminationRequested();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(sig, &action, nullptr);
}

bool TerminationSignals::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit)
        return false;
    emit terminationRequested();
    return true;
}

TerminationSignals::~TerminationSignals()
{
    // The handlers go first, since a signal arriving after the pipe is closed would write to a
    // descriptor no longer its own.
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
        ::signal(sig, SIG_DFL);
    delete notifier_;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void endProcessNow()
{
    ::_exit(0);
}

} // namespace pelkora
