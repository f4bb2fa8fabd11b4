/*
 * Provides the message boxes, window changes and disk work that launches are built from. A disk
 * step has two halves: the first function does the slow work, and the function it returns passes
 * the outcome to the caller's callback, from which the caller may begin its next step. Some of
 * these callbacks hold this object by pointer, so it must outlive the steps it has queued.
 */
#include "launcher/LaunchSteps.h"

#include "platform/CurrentDirectory.h"
#include "platform/FileCalls.h"
#include "platform/MessageBoxes.h"
#include "platform/ShellLauncher.h"
#include "state/FileAttributes.h"
#include "state/Options.h"
#include "ui/CommandQueue.h"

#include <QCoreApplication>
#include <QWidget>

namespace pelkora {

QString launcherTitle()
{
    return QCoreApplication::translate("LaunchSteps", "Pelkora - Application Launcher");
}

QString executionTitle()
{
    return QCoreApplication::translate("LaunchSteps", "Pelkora - Application Execution");
}

QString executeFailure()
{
    return QCoreApplication::translate("LaunchSteps", "Unable to Execute this Application");
}

void LaunchSteps::minimiseOnLaunch() const
{
    if (parts_.options.minimiseOnLaunch())
        parts_.mainWindow->showMinimized();
}

void LaunchSteps::restoreMainWindow() const
{
    parts_.mainWindow->showNormal();
}

void LaunchSteps::showExclamation(const QString &text, const QString &title) const
{
    parts_.messages.show({text, title, MessageIcon::Exclamation, MessageButtons::Ok});
}

bool LaunchSteps::askYesNo(const QString &text, const QString &title) const
{
    // Any answer other than Yes counts as a refusal.
    return parts_.messages.show({text, title, MessageIcon::Question, MessageButtons::YesNo}) == MessageAnswer::Yes;
}

void LaunchSteps::reportShellResult(int result) const
{
    // The limit is exclusive: 33 passes in silence, 32 is still reported.
    if (result > 32)
        return;
    if (result == ShellResult::NoAssociation) {
        showExclamation(QCoreApplication::translate("LaunchSteps", "Unable to Locate an Application for this File Type"),
                        launcherTitle());
        restoreMainWindow();
        return;
    }
    showExclamation(
        QCoreApplication::translate("LaunchSteps", "Unable to Start this Application - \n\rError code = %1").arg(result),
                    QCoreApplication::translate("LaunchSteps", "Pelkora"));
}

void LaunchSteps::shellLaunchStep(ShellLauncher &shell, const QByteArray &path, std::function<void()> then) const
{
    // The path is copied because the step may run after this call has returned; shell is held by
    // reference and must still exist then.
    launchStep([&shell, path] { return shell.shellLaunch(path); }, [this, then = std::move(then)](int result) {
        // Minimising comes before the report, because the report brings the window back when no
        // application is found; the other way round the window would end up minimised.
        minimiseOnLaunch();
        reportShellResult(result);
        // Runs after a failed launch too, so a run over several files goes on to the next. An
        // empty callback is allowed, and calling it untested would throw.
        if (then)
            then();
    });
}

void LaunchSteps::runCommand(std::function<void()> command) const
{
    parts_.queue.run(std::move(command));
}

void LaunchSteps::makeDirectoryCurrent(const QByteArray &directory, std::function<void(bool made)> then) const
{
    parts_.queue.diskStep([&current = parts_.currentDirectory, directory,
                           then = std::move(then)](const CommandQueue::StillWanted &stillWanted) -> CommandQueue::Apply {
        // The order of the tests matters: an empty directory fails without a change being tried,
        // and stillWanted is asked just before the change, so a dropped step leaves the process's
        // directory alone.
        const bool made = !directory.isEmpty() && stillWanted() && current.change(directory);
        return [then, made] { then(made); };
    });
}

void LaunchSteps::checkReadOnly(const QByteArray &path, std::function<void(bool readOnly)> then) const
{
    // The step ignores stillWanted, as it only reads.
    parts_.queue.diskStep([&files = parts_.files, path, then = std::move(then)](const CommandQueue::StillWanted &)
                              -> CommandQueue::Apply {
        const std::optional<FileStatus> status = files.status(path.constData(), true);
        // Without a status this is false, so the editor launch goes ahead without its question.
        const bool readOnly = status && isReadOnlyMode(status->permissions);
        return [then, readOnly] { then(readOnly); };
    });
}

QByteArray LaunchSteps::currentDirectory() const
{
    return parts_.currentDirectory.path();
}

} // namespace pelkora
