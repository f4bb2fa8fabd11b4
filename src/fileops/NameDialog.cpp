/*
 * Builds the window shared by the dialogs that ask for a file name, and holds the helpers they use
 * around it. The caller supplies names, captions and button positions in a plan, gets the controls
 * back, and connects the action button itself. A refused name goes through refuseName, which
 * leaves the dialog open for another try, while openFlag lets work on another thread learn that
 * the dialog has closed.
 */
#include "fileops/NameDialog.h"

#include "platform/MessageBoxes.h"
#include "state/ProgramState.h"
#include "ui/CentreOnScreen.h"
#include "ui/ControlFactory.h"
#include "ui/DialogButtons.h"
#include "ui/HelpTopic.h"
#include "ui/ProgramFont.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cerrno>
#include <cstring>

namespace pelkora {
namespace {

constexpr int kClientWidthTwips = 5220;
constexpr int kClientHeightTwips = 1455;
// The button row ends at 960 + 315 = 1275 twips, which leaves 180 below it in the 1455 high client
// area, the same as the label's left margin.
constexpr int kButtonTop = 960;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 315;

QPushButton *button(QDialog &dialog, const char *name, const QString &caption, int left)
{
    return placedControl<QPushButton>(&dialog, name, caption,
                                      {left, kButtonTop, kButtonWidth, kButtonHeight});
}

} // namespace

NameDialogControls buildNameDialog(QDialog &dialog, const NameDialogPlan &plan, ProgramState &state,
                                   HelpViewer &help)
{
    dialog.setObjectName(QLatin1String(plan.dialogName));
    // CustomizeWindowHint switches off the default title bar hints, so only those named here are
    // asked for.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    dialog.setFont(dialogFont());

    NameDialogControls controls;
    // The captions reach translate as variables, so a plan must mark them with QT_TRANSLATE_NOOP
    // in the "NameDialog" context for the translation tools to find them.
    controls.label =
        placedControl<QLabel>(&dialog, plan.labelName, QCoreApplication::translate("NameDialog", plan.labelCaption),
                              {180, 180, 4815, 195});
    controls.text = new QLineEdit(&dialog);
    controls.text->setObjectName(QLatin1String(plan.textName));
    controls.label->setBuddy(controls.text);
    placeInTwips(controls.text, 180, 480, 4875, 285);
    controls.text->setFocus();
    controls.action =
        button(dialog, plan.actionName, QCoreApplication::translate("NameDialog", plan.actionCaption), plan.actionLeft);
    controls.cancel = button(dialog, "cmdCancel", QCoreApplication::translate("NameDialog", "Cancel"), plan.cancelLeft);
    controls.help = button(dialog, "mnuHelp", QCoreApplication::translate("NameDialog", "Help"), plan.helpLeft);
    setDialogButtons(dialog, *controls.action, controls.help);

    QObject::connect(controls.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // Copied so that the click handler does not refer to plan, which need not outlive this call.
    // state and help are captured by reference and must outlive the dialog.
    const HelpTopic topic = plan.helpTopic;
    QObject::connect(controls.help, &QPushButton::clicked, &dialog,
                     [&state, &help, topic] { showHelpTopic(state, help, topic); });
    centreOnScreen(&dialog);
    return controls;
}

void refuseName(MessageBoxes &messages, const QString &title, const QString &headline, const QString &reason,
                QLineEdit &text)
{
    messages.show({headline + QStringLiteral("\n\r") + reason, title, MessageIcon::Exclamation, MessageButtons::Ok});
    // With the whole text selected, the next key typed replaces the refused name.
    text.selectAll();
    text.setFocus();
}

// The flag goes from true to false once and never back, so a dialog shown again after closing
// would need a new one. destroyed covers a dialog deleted without finishing. The flag is atomic
// because a disk step reads it off the window's thread.
OpenFlag openFlag(QDialog &dialog)
{
    auto open = std::make_shared<std::atomic<bool>>(true);
    QObject::connect(&dialog, &QDialog::finished, &dialog, [open] { *open = false; });
    QObject::connect(&dialog, &QObject::destroyed, [open] { *open = false; });
    return open;
}

QString failureReason(int error)
{
    if (error == EEXIST)
        return QCoreApplication::translate("NameDialog", "A File with that Name already exists");
    // strerror gives text in the locale's encoding and may reuse its buffer, so it is converted to
    // a QString at once.
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace pelkora
