/*
 * Connects the main window's help actions and button to their help topics and the About box, and
 * sets the application's icon in two steps. The constructor does all the work, but the object must
 * stay alive: it is the context of the connections, and their lambdas use its references.
 */
#include "app/HelpAndAbout.h"

#include "app/AboutBox.h"
#include "app/MainWindow.h"
#include "app/ProgramIcon.h"
#include "ui/FirstPaint.h"
#include "ui/HelpTopic.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

namespace pelkora {

HelpAndAbout::HelpAndAbout(MainWindow &main, ProgramState &state, HelpViewer &help, const ProgramIcons &icons)
    : main_(main), state_(state), help_(help)
{
    MainWindow &m = main_;
    // The help window too.
    QApplication::setWindowIcon(icons.beforeFirstPaint);
    // The icons are captured by copy, since this runs after the constructor's reference may have
    // gone.
    afterFirstPaint(m, [icons] { QApplication::setWindowIcon(icons.full()); });
    // F1 on the main window opens Contents; each dialog's F1 is its Help button.
    m.mnuContents->setShortcut(QKeySequence(Qt::Key_F1));
    connect(m.mnuContents, &QAction::triggered, this, [this] { showHelpTopic(state_, help_, HelpTopic::Contents); });
    connect(m.mnuVersion, &QAction::triggered, this, [this] { showHelpTopic(state_, help_, HelpTopic::VersionHistory); });
    connect(m.cmdHelp, &QPushButton::clicked, this, [this] { showHelpTopic(state_, help_, HelpTopic::MainWindow); });
    connect(m.mnuHelpItem[0], &QAction::triggered, this, [this] { openAboutBox(state_, main_); });
}

} // namespace pelkora
