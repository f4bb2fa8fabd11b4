/*
 * Starts a program through two forks: the intermediate process exits at once and is waited for
 * here, so the caller never has to reap the program itself. Two pipes carry the outcome. The
 * program's process sends errno to the intermediate when it cannot change directory or exec, and
 * the intermediate sends the process id and error to the caller. The start thus returns once exec
 * has succeeded or failed, without waiting for the program to end.
 */
#include "platform/PosixCommandRunner.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelkora {
namespace {

// What the intermediate process reports back through the pipe.
struct SpawnReport {
    pid_t pid = -1;
    int error = 0;
};

// Repeats a read or a write until every byte has moved; false on an error or
// an early end.
template <typename Byte, typename Transfer>
bool transferAll(int fd, Byte *data, size_t size, Transfer transfer)
{
    while (size > 0) {
        const ssize_t n = transfer(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero from read is the end of the pipe, which is how a successful exec shows.
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

bool writeAll(int fd, const void *data, size_t size)
{
    return transferAll(fd, static_cast<const char *>(data), size, ::write);
}

bool readAll(int fd, void *data, size_t size)
{
    return transferAll(fd, static_cast<char *>(data), size, ::read);
}

// Runs in the grandchild after fork: only async-signal-safe calls.
[[noreturn]] void execProgram(char *const argv[], const char *directory, int errorPipe)
{
    // An empty directory leaves the current one in place.
    if (directory && *directory && ::chdir(directory) != 0) {
        const int error = errno;
        writeAll(errorPipe, &error, sizeof error);
        ::_exit(127);
    }
    // The signal mask survives exec, so the program would otherwise begin with the signals blocked
    // in the calling thread.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execvp(argv[0], argv);
    // Reached only when execvp failed, as it does not return on success.
    const int error = errno;
    writeAll(errorPipe, &error, sizeof error);
    ::_exit(127);
}

} // namespace

std::optional<qint64> PosixCommandRunner::start(const ProgramArguments &arguments,
                                                const QByteArray &workingDirectory)
{
    if (arguments.empty() || arguments.front().isEmpty())
        return std::nullopt;

    // Everything the children need is prepared before fork.
    std::vector<QByteArray> storage = arguments;
    // Points into the words of storage, which must stay unchanged until exec. Asking for data()
    // may allocate, so it is done before fork.
    std::vector<char *> argv;
    argv.reserve(storage.size() + 1);
    for (QByteArray &word : storage)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const QByteArray directory = workingDirectory;

    int reportPipe[2];
    if (::pipe2(reportPipe, O_CLOEXEC) != 0)
        return std::nullopt;

    const pid_t intermediate = ::fork();
    if (intermediate < 0) {
        ::close(reportPipe[0]);
        ::close(reportPipe[1]);
        return std::nullopt;
    }
    // The new session, which the program inherits, detaches it from the caller's terminal.
    if (intermediate == 0) {
        ::close(reportPipe[0]);
        ::setsid();
        int execPipe[2];
        SpawnReport report;
        // Close-on-exec is what signals success: exec closes the program's write end and the read
        // below finds the end of the pipe.
        if (::pipe2(execPipe, O_CLOEXEC) != 0) {
            report.error = errno;
            writeAll(reportPipe[1], &report, sizeof report);
            ::_exit(1);
        }
        const pid_t program = ::fork();
        if (program == 0) {
            ::close(execPipe[0]);
            ::close(reportPipe[1]);
            execProgram(argv.data(), directory.constData(), execPipe[1]);
        }
        ::close(execPipe[1]);
        // The intermediate's own write end had to be closed first, or its read would never end.
        report.pid = program;
        if (program < 0) {
            report.error = errno;
        } else {
            int error = 0;
            // The pipe closes without data when exec succeeded.
            if (readAll(execPipe[0], &error, sizeof error))
                report.error = error;
        }
        writeAll(reportPipe[1], &report, sizeof report);
        ::_exit(0);
    }

    ::close(reportPipe[1]);
    SpawnReport report;
    // With the write end closed here, an intermediate that dies without a report ends this read
    // early instead of blocking it.
    const bool reported = readAll(reportPipe[0], &report, sizeof report);
    ::close(reportPipe[0]);
    // Reaps the intermediate so that no zombie stays behind, trying again when a signal interrupts
    // the wait.
    while (::waitpid(intermediate, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (!reported || report.error != 0 || report.pid <= 0)
        return std::nullopt;
    return qint64(report.pid);
}

} // namespace pelkora
