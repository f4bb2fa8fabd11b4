#pragma once

#include "platform/Clock.h"
#include "platform/CommandRunner.h"
#include "platform/ConfigFolder.h"
#include "platform/CurrentDirectory.h"
#include "platform/DirectoryReader.h"
#include "platform/FileReader.h"
#include "platform/FolderWatch.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBoxes.h"
#include "platform/OwnerNames.h"
#include "platform/Services.h"
#include "platform/ShellLauncher.h"
#include "platform/Trash.h"
#include "platform/Volumes.h"
#include "platform/linux/DirectoryReader.h"
#include "platform/linux/PosixCurrentDirectory.h"
#include "platform/linux/PosixFileCalls.h"
#include "platform/linux/RegularFileReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

namespace pelkora::testing {

// Records every box and answers from a script (Yes, or Ok, when it runs out).
class FakeMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(const MessageRequest &request) override
    {
        shown.push_back(request);
        if (onShow)
            onShow(request);
        if (answers.empty())
            return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<MessageRequest> shown;
    std::deque<MessageAnswer> answers;
    std::function<void(const MessageRequest &)> onShow;  // sees the screen while the box is up
};

class FakeHelpViewer final : public HelpViewer {
public:
    void showHelpTopic(qint32 topic) override { topics.push_back(topic); }
    std::vector<qint32> topics;
};

class FakeOwnerNames final : public OwnerNames {
public:
    std::optional<OwnerInfo> read() override { return info; }
    std::optional<OwnerInfo> info = OwnerInfo{QStringLiteral("Ada Lovelace"), QString()};
};

class FakeClock final : public Clock {
public:
    QDateTime now() const override { return instant; }
    QLocale locale() const override { return localeUsed; }
    QDateTime instant = QDateTime(QDate(1996, 9, 3), QTime(14, 5, 9));
    QLocale localeUsed = QLocale(QLocale::English, QLocale::UnitedKingdom);
};

// A configuration folder inside a temporary directory of its own.
class FakeConfigFolder final : public ConfigFolder {
public:
    QString path() const override { return folder.path(); }
    QTemporaryDir folder;
};


// Holds back the calls on paths that contain a given text, as a hung mount
// does, until released. Copies share one state, so a waiting thread may
// outlive the fake that let it in.
class HangingPaths {
public:
    // Calls on paths containing text wait from now on, until release().
    void block(const QByteArray &text)
    {
        const std::lock_guard lock(state_->mutex);
        state_->blocked = text;
    }
    void release()
    {
        {
            const std::lock_guard lock(state_->mutex);
            state_->blocked.clear();
        }
        state_->changed.notify_all();
    }
    // Counts the call, then waits while its path is blocked. A call that
    // would hang the window's thread ends the test program instead of hanging it.
    void pass(const QByteArray &path) const
    {
        std::unique_lock lock(state_->mutex);
        ++state_->seen;
        const auto free = [&] { return state_->blocked.isEmpty() || !path.contains(state_->blocked); };
        if (!free() && QCoreApplication::instance()
            && QThread::currentThread() == QCoreApplication::instance()->thread()) {
            std::fprintf(stderr, "the window's thread would wait on the hung path %s\n", path.constData());
            std::abort();
        }
        state_->changed.wait(lock, free);
    }
    // Calls begun, waiting or not.
    int seen() const
    {
        const std::lock_guard lock(state_->mutex);
        return state_->seen;
    }

private:
    struct State {
        mutable std::mutex mutex;
        std::condition_variable changed;
        QByteArray blocked;
        int seen = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The mount points a test gives, every one a folder unless it is among
// notFolders; the checks of a mount point can hang.
class FakeVolumes final : public Volumes {
public:
    std::vector<QByteArray> mountPoints() const override { return points; }
    bool isFolder(const QByteArray &point) const override
    {
        // What it uses is copied first: a held check may outlive the fake.
        const HangingPaths hanging = hanging_;
        const bool folder = std::find(notFolders.begin(), notFolders.end(), point) == notFolders.end();
        hanging.pass(point);
        return folder;
    }

    void block(const QByteArray &text) { hanging_.block(text); }
    void release() { hanging_.release(); }
    // Checks begun, waiting or not.
    int checksSeen() const { return hanging_.seen(); }

    std::vector<QByteArray> points{QByteArrayLiteral("/")};
    std::vector<QByteArray> notFolders;

private:
    HangingPaths hanging_;
};

// Calls let through HangingPaths, counted while they run. What a call uses
// of the fake comes after its wait, so a test releases the calls and waits
// for none to be unfinished before the fake goes.
class HeldCalls {
public:
    template <typename Call>
    std::invoke_result_t<Call> pass(const QByteArray &path, Call call) const
    {
        const HangingPaths hanging = hanging_;
        const std::shared_ptr<std::atomic<int>> unfinished = unfinished_;
        ++*unfinished;
        struct Ended {
            std::atomic<int> &unfinished;
            ~Ended() { --unfinished; }
        } ended{*unfinished};
        hanging.pass(path);
        return call();
    }
    void block(const QByteArray &text) { hanging_.block(text); }
    void release() { hanging_.release(); }
    int seen() const { return hanging_.seen(); }
    int unfinished() const { return *unfinished_; }

private:
    HangingPaths hanging_;
    std::shared_ptr<std::atomic<int>> unfinished_ = std::make_shared<std::atomic<int>>(0);
};

class FakeShellLauncher final : public ShellLauncher {
public:
    int shellLaunch(const QByteArray &path) override
    {
        return calls.pass(path, [&] {
            launched.push_back(path);
            if (results.empty())
                return result;
            const int next = results.front();
            results.pop_front();
            return next;
        });
    }
    QString defaultTextEditor() override { return editor; }
    std::vector<QByteArray> launched;
    std::deque<int> results;  // answered in turn, then result
    int result = ShellResult::Success;
    QString editor = QStringLiteral("test-editor");
    HeldCalls calls;  // by the path opened
};

class FakeCommandRunner final : public CommandRunner {
public:
    struct Start {
        ProgramArguments arguments;
        QByteArray workingDirectory;
    };
    std::optional<qint64> start(const ProgramArguments &arguments, const QByteArray &workingDirectory) override
    {
        return calls.pass(arguments.empty() ? QByteArray() : arguments.front(), [&]() -> std::optional<qint64> {
            started.push_back({arguments, workingDirectory});
            if (fail)
                return std::nullopt;
            return nextPid++;
        });
    }
    std::vector<Start> started;
    bool fail = false;
    qint64 nextPid = 1000;
    HeldCalls calls;  // by the program started
};

// The system's calls, but for the ones a test makes fail: a call of that
// kind on a file whose name contains the given text fails with the error.
// The calls of the file operations can hang (calls, below), by the path
// they reach; a folder opened is known by its path.
class FakeFileCalls final : public FileCalls {
public:
    enum class Call { CreateNew, Write, Fsync, Rename, SyncFolder };
    struct Failure {
        Call call;
        std::string nameContains;
        int error;
    };

    int createNew(const char *path) override
    {
        if (failing(Call::CreateNew, path))
            return -1;
        const int fd = real.createNew(path);
        if (fd >= 0)
            nameFd(fd, path);
        if (fd >= 0 && afterCreate) {
            const auto run = std::move(afterCreate);
            afterCreate = nullptr;
            run(path);
        }
        return fd;
    }
    bool writeAll(int fd, const char *data, size_t size) override
    {
        if (beforeWrite) {
            // Once: what it runs may write files itself.
            const auto run = std::move(beforeWrite);
            beforeWrite = nullptr;
            run(nameOf(fd));
        }
        return !failing(Call::Write, nameOf(fd)) && real.writeAll(fd, data, size);
    }
    int fsync(int fd) override { return failing(Call::Fsync, nameOf(fd)) ? -1 : real.fsync(fd); }
    int close(int fd) override
    {
        {
            const std::lock_guard lock(namesMutex);
            names.erase(fd);
        }
        return real.close(fd);
    }
    int rename(const char *from, const char *to) override
    {
        return failing(Call::Rename, to) ? -1 : real.rename(from, to);
    }
    int syncFolder(const char *path) override { return failing(Call::SyncFolder, path) ? -1 : real.syncFolder(path); }

    std::optional<FileStatus> status(const char *path, bool followLink) override
    {
        return calls.pass(path, [&] { return real.status(path, followLink); });
    }
    int unlink(const char *path) override
    {
        return calls.pass(path, [&] { return real.unlink(path); });
    }
    int openFolder(const char *path) override
    {
        return calls.pass(path, [&] { return named(real.openFolder(path), path); });
    }
    int openFolderAt(int folder, const char *relative) override
    {
        const std::string path = nameOf(folder) + "/" + relative;
        return calls.pass(path.c_str(), [&] { return named(real.openFolderAt(folder, relative), path); });
    }
    int renameNoReplace(int fromFolder, const char *fromName, int toFolder, const char *toName) override
    {
        const std::string from = nameOf(fromFolder) + "/" + fromName;
        return calls.pass(from.c_str(), [&] { return real.renameNoReplace(fromFolder, fromName, toFolder, toName); });
    }
    int createEmpty(const char *path) override
    {
        return calls.pass(path, [&] { return real.createEmpty(path); });
    }

    HeldCalls calls;
    std::vector<Failure> failures;
    // Runs once after the next file is created, with its name.
    std::function<void(const std::string &)> afterCreate;
    // Runs before the next write, with the name of the file written.
    std::function<void(const std::string &)> beforeWrite;

private:
    bool failing(Call call, const std::string &name)
    {
        for (const Failure &failure : failures) {
            if (failure.call == call && name.find(failure.nameContains) != std::string::npos) {
                errno = failure.error;
                return true;
            }
        }
        return false;
    }

    void nameFd(int fd, const std::string &path)
    {
        const std::lock_guard lock(namesMutex);
        names[fd] = path;
    }
    int named(int fd, const std::string &path)
    {
        if (fd >= 0)
            nameFd(fd, path);
        return fd;
    }
    std::string nameOf(int fd)
    {
        const std::lock_guard lock(namesMutex);
        return names[fd];
    }

    PosixFileCalls real;
    std::mutex namesMutex;  // the file operations' calls run on reading threads
    std::map<int, std::string> names;
};

// Records every change of directory and really makes it, as the launches'
// tests look at the process's own current directory. A change can hang.
class FakeCurrentDirectory final : public CurrentDirectory {
public:
    QByteArray path() const override { return real.path(); }
    bool change(const QByteArray &directory) override
    {
        return calls.pass(directory, [&] {
            changes.push_back(directory);
            return real.change(directory);
        });
    }
    HeldCalls calls;
    std::vector<QByteArray> changes;

private:
    PosixCurrentDirectory real;
};

// The real reader, counting the bytes read; opens can hang.
class FakeFileReader final : public FileReader {
public:
    std::unique_ptr<OpenFile> open(const QByteArray &path) override
    {
        const std::shared_ptr<Counts> counts = counts_;
        ++counts->unfinished;
        const HangingPaths hanging = hanging_;
        hanging.pass(path);
        std::unique_ptr<OpenFile> file = RegularFileReader().open(path);
        if (!file) {
            --counts->unfinished;
            return nullptr;
        }
        return std::make_unique<CountingFile>(counts, readsHanging_, path, std::move(file));
    }

    void block(const QByteArray &text) { hanging_.block(text); }
    // Reads of files whose path contains text wait once a file has given
    // bytes, as a mount that hangs in the middle of a read, until release().
    void blockReadsAfter(const QByteArray &text, qint64 bytes)
    {
        counts_->readsHeldAfter = bytes;
        readsHanging_.block(text);
    }
    void release()
    {
        hanging_.release();
        readsHanging_.release();
    }
    // Reads begun past the bytes of blockReadsAfter, waiting or not.
    int readsHeld() const { return readsHanging_.seen(); }
    qint64 bytesRead() const { return counts_->bytes; }
    void resetBytesRead() { counts_->bytes = 0; }
    int opensSeen() const { return hanging_.seen(); }
    // Files being opened or still open: none once every read is done.
    int unfinished() const { return counts_->unfinished; }

private:
    struct Counts {
        std::atomic<qint64> bytes = 0;
        std::atomic<int> unfinished = 0;
        std::atomic<qint64> readsHeldAfter = -1;
    };

    class CountingFile final : public OpenFile {
    public:
        CountingFile(std::shared_ptr<Counts> counts, HangingPaths hanging, QByteArray path, std::unique_ptr<OpenFile> file)
            : counts_(std::move(counts)), hanging_(std::move(hanging)), path_(std::move(path)), file_(std::move(file))
        {
        }
        ~CountingFile() override { --counts_->unfinished; }
        qint64 read(char *data, qint64 size) override
        {
            const qint64 heldAfter = counts_->readsHeldAfter;
            if (heldAfter >= 0 && given_ >= heldAfter)
                hanging_.pass(path_);
            const qint64 n = file_->read(data, size);
            if (n > 0) {
                counts_->bytes += n;
                given_ += n;
            }
            return n;
        }

    private:
        std::shared_ptr<Counts> counts_;
        HangingPaths hanging_;
        QByteArray path_;
        std::unique_ptr<OpenFile> file_;
        qint64 given_ = 0;
    };

    HangingPaths hanging_;
    HangingPaths readsHanging_;
    std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
};

// The real directory reader; its calls can hang, and the reads of each
// path are counted.
class FakeDirectoryReader final : public DirectoryReader {
    struct Counts {
        mutable std::mutex mutex;
        std::map<QByteArray, int> reads;
        std::atomic<int> unfinished = 0;
    };

    // Counts the call while it runs and lets it wait while its path is held.
    // What it uses is copied first: a held call may outlive the fake.
    template <typename Call>
    std::invoke_result_t<Call, Counts &> passThrough(const QByteArray &path, Call call) const
    {
        const std::shared_ptr<Counts> counts = counts_;
        const HangingPaths hanging = hanging_;
        ++counts->unfinished;
        struct Ended {
            Counts &counts;
            ~Ended() { --counts.unfinished; }
        } ended{*counts};
        hanging.pass(path);
        return call(*counts);
    }

public:
    void read(const QByteArray &path, const Visit &visit) const override
    {
        passThrough(path, [&](Counts &counts) {
            PosixDirectoryReader().read(path, visit);
            const std::lock_guard lock(counts.mutex);
            ++counts.reads[path];
        });
    }
    bool isDirectory(const QByteArray &path) const override
    {
        return passThrough(path, [&](Counts &) { return PosixDirectoryReader().isDirectory(path); });
    }

    void block(const QByteArray &text) { hanging_.block(text); }
    void release() { hanging_.release(); }
    // Reads of the path that ended.
    int readsOf(const QByteArray &path) const
    {
        const std::lock_guard lock(counts_->mutex);
        const auto it = counts_->reads.find(path);
        return it == counts_->reads.end() ? 0 : it->second;
    }
    // Calls begun and not ended: none once every call is done.
    int unfinished() const { return counts_->unfinished; }

private:
    HangingPaths hanging_;
    std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
};

// Records the folder watched; a test tells of a change.
class FakeFolderWatch final : public FolderWatch {
public:
    void watch(const QByteArray &path, std::function<void(FolderEvent)> events, Since since = {}) override
    {
        watched = path;
        watchedSince = since;
        ++watches;
        events_ = std::move(events);
    }
    void change() { tell(FolderEvent::Changed); }
    // The watch is set up, or the folder went.
    void tell(FolderEvent event)
    {
        if (events_)
            events_(event);
    }
    QByteArray watched;
    Since watchedSince;
    int watches = 0;

private:
    std::function<void(FolderEvent)> events_;
};

// A Trash of its own: a file sent there is moved into a temporary folder,
// unless its path holds a text of noTrashFor (its volume has no Trash) or of
// failFor (it cannot go).
class FakeTrash final : public Trash {
public:
    TrashOutcome moveToTrash(const QByteArray &path) override
    {
        asked.push_back(path);
        const auto holds = [&path](const std::vector<QByteArray> &texts) {
            return std::ranges::any_of(texts, [&path](const QByteArray &text) { return path.contains(text); });
        };
        if (holds(noTrashFor))
            return TrashOutcome::NoTrash;
        const QByteArray kept = QFile::encodeName(folder.path()) + '/' + QByteArray::number(asked.size());
        if (holds(failFor) || std::rename(path.constData(), kept.constData()) != 0)
            return TrashOutcome::Failed;
        return TrashOutcome::Trashed;
    }
    std::vector<QByteArray> asked;
    std::vector<QByteArray> noTrashFor;
    std::vector<QByteArray> failFor;
    QTemporaryDir folder;
};

// Every fake, bundled as the windows take them.
struct FakeServices {
    FakeMessageBoxes messages;
    FakeShellLauncher shell;
    FakeCommandRunner commands;
    FakeHelpViewer help;
    FakeOwnerNames owner;
    FakeClock clock;
    FakeConfigFolder config;
    FakeVolumes volumes;
    FakeFileCalls files;
    FakeCurrentDirectory currentDirectory;
    FakeFileReader fileReader;
    FakeDirectoryReader directoryReader;
    FakeFolderWatch folderWatch;
    FakeTrash trash;

    Services services() { return services(folderWatch); }
    // With another watch of the folder shown, such as the real one.
    Services services(FolderWatch &watch)
    {
        return {messages, shell, commands, help, owner, clock, config, volumes, files, currentDirectory, fileReader, directoryReader, watch, trash};
    }
};

} // namespace pelkora::testing
