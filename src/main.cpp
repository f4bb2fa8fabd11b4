#include "app/Program.h"
#include "platform/LinuxServices.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include "platform/PosixFiles.h"

int main(int argc, char **argv)
{
    // Placing its own window needs X11; under Wayland use XWayland when present.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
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
