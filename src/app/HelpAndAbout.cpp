#include "app/HelpAndAbout.h"

#include "app/AboutBox.h"
#include "app/MainWindow.h"
#include "app/ProgramIcon.h"
#include "app/ProgramState.h"
#include "platform/HelpViewer.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

namespace pelkora {

HelpAndAbout::HelpAndAbout(ProgramContext context) : context_(context)
{
    MainWindow &m = context_.main;
    // Every window of the program carries the rocket, the help window too.
    QApplication::setWindowIcon(programIcon());
    connect(m.mnuContents, &QAction::triggered, this, [this] { showHelpTopic(1001); });
    connect(m.mnuVersion, &QAction::triggered, this, [this] { showHelpTopic(2004); });
    connect(m.cmdHelp, &QPushButton::clicked, this, [this] { showHelpTopic(3001); });
    connect(m.mnuHelpItem[0], &QAction::triggered, this, [this] { openAboutBox(context_.state, context_.main); });
}

void HelpAndAbout::showHelpTopic(qint32 topic)
{
    context_.state.helpContextId = topic;
    context_.services.help.showHelpTopic(context_.state.helpContextId);
}

} // namespace pelkora
