/*
 * Starts the program, or hands its folder to a copy that is already running. The command line is
 * read first and may end the process with a status; the session channel is tried next, before
 * QApplication exists, so a second copy leaves without building a window. Otherwise the services,
 * the program and its listeners are set up in that order, and the event loop runs.
 */
#include "app/Program.h"
#include "app/StartArguments.h"
#include "platform/linux/FreedMemory.h"
#include "platform/linux/LinuxServices.h"
#include "platform/linux/LocalSessionChannel.h"
#include "platform/linux/TerminationSignals.h"
#include "platform/linux/Translations.h"
#include "platform/linux/WindowSystem.h"

#include <QApplication>

int main(int argc, char **argv)
{
    pelkora::returnLargeFreedBlocks();
    const pelkora::Translations translations;
    const auto start = pelkora::commandLineStart(argc, argv, translations);
    if (const int *status = std::get_if<int>(&start))
        return *status;
    const pelkora::StartPlace &place = std::get<pelkora::StartPlace>(start);
    // One window per user and display: a copy running there takes the folder.
    pelkora::LocalSessionChannel channel(pelkora::LocalSessionChannel::socketPathFromEnvironment());
    if (channel.handOverOrListen({place.folder, place.chosenName}, std::chrono::seconds(2))
        == pelkora::LocalSessionChannel::Start::HandedOver)
        return pelkora::ExitStatus::Success;

    // Qt loads its platform plugin while QApplication is being constructed, so the choice must be
    // made before that.
    pelkora::chooseQtPlatformFromEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelkora"));
    translations.install();

    pelkora::LinuxServices platform;
    const pelkora::Services services = platform.services();
    // The end is at once, from wherever the quit came (a modal box of the
    // start-up included).
    pelkora::Program program(services, place.folder, pelkora::endProcessNow, place.chosenName);
    // Later starts and termination requests are both connected before startUp(), which can already
    // show a modal box.
    program.listenForLaterStarts(channel);
    pelkora::TerminationSignals termination;
    QObject::connect(&termination, &pelkora::TerminationSignals::terminationRequested, &app,
                     [&program] { program.quitProgram(); });
    program.startUp();
    return app.exec();
}
