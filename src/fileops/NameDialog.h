#pragma once

#include "ui/HelpTopic.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <memory>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pelkora {

class HelpViewer;
class MessageBoxes;
struct ProgramState;

// The layout the Rename and New File dialogs share: a label over a text box
// that has the focus, then the default button, Cancel and Help.
struct NameDialogPlan {
    const char *dialogName;
    const char *labelName;
    const char *labelCaption;
    const char *textName;
    const char *actionName;
    const char *actionCaption;
    int actionLeft, cancelLeft, helpLeft;  // twips
    HelpTopic helpTopic;
};

struct NameDialogControls {
    QLabel *label = nullptr;
    QLineEdit *text = nullptr;
    QPushButton *action = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *help = nullptr;
};

// Builds the controls into a fixed-size dialog without minimise or maximise
// box and centres it on the screen. Cancel, Esc and the close box reject it;
// Help opens the plan's topic.
NameDialogControls buildNameDialog(QDialog &dialog, const NameDialogPlan &plan, ProgramState &state,
                                   HelpViewer &help);

// Tells the user why a name was refused and hands the text box back for
// another one: headline, the program's line break, then the reason.
void refuseName(MessageBoxes &messages, const QString &title, const QString &headline, const QString &reason,
                QLineEdit &text);

// Shared with a dialog's disk step: true until the dialog closes or goes, so
// a step that has changed nothing yet changes nothing after a Cancel, and
// its result, on the window's thread, may use the dialog while it is true.
using OpenFlag = std::shared_ptr<const std::atomic<bool>>;
OpenFlag openFlag(QDialog &dialog);

// The reason for a failed file system call, in words.
QString failureReason(int error);

} // namespace pelkora
