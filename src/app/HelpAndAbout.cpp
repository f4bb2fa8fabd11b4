#include "app/HelpAndAbout.h"

#include "app/AboutBox.h"
#include "ui/HelpTopic.h"
#include "app/MainWindow.h"
#include "app/ProgramIcon.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

namespace pelkora {

HelpAndAbout::HelpAndAbout(ProgramContext context) : context_(context)
{
    MainWindow &m = context_.main;
    // Every window of the program carries the rocket, the help window too.
    QApplication::setWindowIcon(programIcon());
    // F1 on the main window opens Contents; each dialog's F1 is its Help button.
    m.mnuContents->setShortcut(QKeySequence(Qt::Key_F1));
    connect(m.mnuContents, &QAction::triggered, this, [this] { showHelpTopic(context_.state, context_.services.help, 1001); });
    connect(m.mnuVersion, &QAction::triggered, this, [this] { showHelpTopic(context_.state, context_.services.help, 2004); });
    connect(m.cmdHelp, &QPushButton::clicked, this, [this] { showHelpTopic(context_.state, context_.services.help, 3001); });
    connect(m.mnuHelpItem[0], &QAction::triggered, this, [this] { openAboutBox(context_.state, context_.main); });
}

} // namespace pelkora
