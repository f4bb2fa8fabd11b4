/*
 * Starts a program detached from this one and still learns whether its exec worked. start forks an
 * intermediate process, which opens a new session, forks the program and reports its pid or an
 * errno through a pipe before it exits. The caller reaps only the intermediate; the program,
 * orphaned by then, is never a child it must wait for.
 */
#include "platform/linux/PosixCommandRunner.h"

#include "platform/linux/PosixFiles.h"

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

// Runs in the grandchild after fork: only async-signal-safe calls.
[[noreturn]] void execProgram(char *const argv[], const char *directory, int errorPipe)
{
    if (directory && *directory && ::chdir(directory) != 0) {
        const int error = errno;
        writeFully(errorPipe, &error, sizeof error);
        ::_exit(127);
    }
    // A blocked signal mask survives exec, so it is cleared here lest the program start deaf to
    // signals blocked in the caller.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execvp(argv[0], argv);
    // Reached only when exec failed, since a successful one does not return.
    const int error = errno;
    writeFully(errorPipe, &error, sizeof error);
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
    // Points into the bytes of storage, which must stay alive and unchanged until exec; the list
    // ends with the null pointer execvp needs.
    std::vector<char *> argv;
    argv.reserve(storage.size() + 1);
    for (QByteArray &word : storage)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const QByteArray directory = workingDirectory;

    int reportPipe[2];
    // Close-on-exec keeps the pipe out of the started program, which would otherwise hold its
    // write end open.
    if (::pipe2(reportPipe, O_CLOEXEC) != 0)
        return std::nullopt;

    const pid_t intermediate = ::fork();
    if (intermediate < 0) {
        ::close(reportPipe[0]);
        ::close(reportPipe[1]);
        return std::nullopt;
    }
    if (intermediate == 0) {
        ::close(reportPipe[0]);
        ::setsid();
        int execPipe[2];
        SpawnReport report;
        if (::pipe2(execPipe, O_CLOEXEC) != 0) {
            report.error = errno;
            writeFully(reportPipe[1], &report, sizeof report);
            ::_exit(1);
        }
        const pid_t program = ::fork();
        if (program == 0) {
            ::close(execPipe[0]);
            ::close(reportPipe[1]);
            execProgram(argv.data(), directory.constData(), execPipe[1]);
        }
        ::close(execPipe[1]);
        report.pid = program;
        if (program < 0) {
            report.error = errno;
        } else {
            // This read waits until exec has succeeded or failed, and so does the caller, which is
            // waiting for the report.
            int error = 0;
            // The pipe closes without data when exec succeeded.
            if (readFully(execPipe[0], &error, sizeof error))
                report.error = error;
        }
        writeFully(reportPipe[1], &report, sizeof report);
        ::_exit(0);
    }

    ::close(reportPipe[1]);
    SpawnReport report;
    const bool reported = readFully(reportPipe[0], &report, sizeof report);
    ::close(reportPipe[0]);
    // Reaps the intermediate so that it leaves no zombie; a signal that interrupts the wait only
    // repeats it.
    while (::waitpid(intermediate, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (!reported || report.error != 0 || report.pid <= 0)
        return std::nullopt;
    return qint64(report.pid);
}

} // namespace pelkora
