#include "app/Program.h"
#include "platform/CurrentDirectory.h"
#include "platform/linux/FreedMemory.h"
#include "platform/linux/LinuxServices.h"
#include "platform/linux/TerminationSignals.h"
#include "platform/linux/Translations.h"
#include "platform/linux/WindowSystem.h"

#include <QApplication>

int main(int argc, char **argv)
{
    pelkora::returnLargeFreedBlocks();
    pelkora::chooseQtPlatformFromEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelkora"));
    pelkora::installTranslations(app);

    pelkora::LinuxServices platform;
    const pelkora::Services services = platform.services();
    // The end is at once, from wherever the quit came (a modal box of the
    // start-up included).
    pelkora::Program program(services, services.currentDirectory.path(), pelkora::endProcessNow);
    pelkora::TerminationSignals termination;
    QObject::connect(&termination, &pelkora::TerminationSignals::terminationRequested, &app,
                     [&program] { program.quitProgram(); });
    program.startUp();
    return app.exec();
}
