#include "app/Program.h"
#include "platform/LinuxServices.h"
#include "platform/TerminationSignals.h"
#include "platform/WindowSystem.h"

#include <QApplication>
#include "platform/PosixFiles.h"

int main(int argc, char **argv)
{
    pelkora::chooseQtPlatformFromEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelkora"));

    pelkora::LinuxServices platform;
    pelkora::Program program(platform.services(), pelkora::currentWorkingDirectory(),
                             [] { QCoreApplication::exit(0); });
    pelkora::TerminationSignals termination;
    QObject::connect(&termination, &pelkora::TerminationSignals::terminationRequested, &app,
                     [&program] { program.quitProgram(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [&program] { program.quitProgram(); });
    program.startUp();
    return app.exec();
}
