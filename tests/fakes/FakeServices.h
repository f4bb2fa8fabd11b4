#pragma once

#include "platform/Clock.h"
#include "platform/CommandRunner.h"
#include "platform/ConfigFolder.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBoxes.h"
#include "platform/OwnerNames.h"
#include "platform/Services.h"
#include "platform/ShellLauncher.h"
#include "platform/Volumes.h"

#include <QTemporaryDir>

#include <functional>

#include <deque>
#include <vector>

namespace pelkora::testing {

// Records every box and answers from a script (Yes, or Ok, when it runs out).
class FakeMessageBoxes final : public MessageBoxes {
public:
    // The request is recorded first, then onShow runs, and the script is read last. A callback can
    // therefore inspect shown with the current box in it, or still add the answer to this very
    // box.
    MessageAnswer show(const MessageRequest &request) override
    {
        shown.push_back(request);
        if (onShow)
            onShow(request);
        if (answers.empty())
            return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<MessageRequest> shown;
    std::deque<MessageAnswer> answers;
    std::function<void(const MessageRequest &)> onShow;  // sees the screen while the box is up
};

class FakeShellLauncher final : public ShellLauncher {
public:
    // A launch is recorded even when it is scripted to fail. With results {5} and the default
    // result, the first call returns 5 and later calls return Success.
    int shellLaunch(const QByteArray &path) override
    {
        launched.push_back(path);
        if (results.empty())
            return result;
        const int next = results.front();
        results.pop_front();
        return next;
    }
    QString defaultTextEditor() override { return editor; }
    std::vector<QByteArray> launched;
    std::deque<int> results;  // answered in turn, then result
    int result = ShellResult::Success;
    QString editor = QStringLiteral("test-editor");
};

class FakeCommandRunner final : public CommandRunner {
public:
    struct Start {
        ProgramArguments arguments;
        QByteArray workingDirectory;
    };
    // A failed start is still recorded but uses up no process number. Successful starts return
    // 1000, 1001 and so on.
    std::optional<qint64> start(const ProgramArguments &arguments, const QByteArray &workingDirectory) override
    {
        started.push_back({arguments, workingDirectory});
        if (fail)
            return std::nullopt;
        return nextPid++;
    }
    std::vector<Start> started;
    bool fail = false;
    qint64 nextPid = 1000;
};

class FakeHelpViewer final : public HelpViewer {
public:
    void showHelpTopic(qint32 topic) override { topics.push_back(topic); }
    std::vector<qint32> topics;
};

class FakeOwnerNames final : public OwnerNames {
public:
    std::optional<OwnerInfo> read() override { return info; }
    // Assigning std::nullopt makes read() report that no owner is known; by default there is a
    // name and an empty second field.
    std::optional<OwnerInfo> info = OwnerInfo{QStringLiteral("Ada Lovelace"), QString()};
};

class FakeClock final : public Clock {
public:
    QDateTime now() const override { return instant; }
    QLocale locale() const override { return localeUsed; }
    // Time stands still until a test assigns another instant. The value is in the local time zone,
    // and its single-digit day, month, minute and second show whether a format pads with zeros.
    QDateTime instant = QDateTime(QDate(1996, 9, 3), QTime(14, 5, 9));
    QLocale localeUsed = QLocale(QLocale::English, QLocale::UnitedKingdom);
};

// A configuration folder inside a temporary directory of its own.
class FakeConfigFolder final : public ConfigFolder {
public:
    QString path() const override { return folder.path(); }
    // The directory is created with the fake and removed with it, so settings do not carry over
    // from one test to another.
    QTemporaryDir folder;
};

class FakeVolumes final : public Volumes {
public:
    std::vector<QByteArray> mountPoints() const override { return points; }
    std::vector<QByteArray> points{QByteArrayLiteral("/")};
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

    // The order must match the members of Services, since the list is positional. The windows keep
    // using these very objects, so this struct has to outlive them.
    Services services() { return {messages, shell, commands, help, owner, clock, config, volumes}; }
};

} // namespace pelkora::testing
