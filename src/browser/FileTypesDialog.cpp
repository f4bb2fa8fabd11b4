#include "browser/FileTypesDialog.h"

#include "browser/Browser.h"
#include "browser/FileTypes.h"
#include "platform/MessageBoxes.h"
#include "state/ProgramState.h"
#include "ui/CentreOnScreen.h"
#include "ui/ControlFactory.h"
#include "ui/DialogButtons.h"
#include "ui/FileListView.h"
#include "ui/HelpTopic.h"
#include "ui/ProgramFont.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace pelkora {
namespace {

template <typename Widget>
Widget *bold(Widget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
    return widget;
}

// The characters a key types, as the box receives them: its text, or for
// Ctrl with a letter the control character (Ctrl+V is 22) where the platform
// gives none. Enter and Esc choose OK and Cancel, Tab moves the focus, and
// Delete, the arrows, Home, End and Shift type nothing.
QString typedCharacters(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return {};
    default:
        break;
    }
    if (!key.text().isEmpty())
        return key.text();
    if ((key.modifiers() & Qt::ControlModifier) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
        return QChar(char16_t(key.key() - Qt::Key_A + 1));
    return {};
}

bool passesSilently(QChar c)
{
    return c == u'\b' || isValidPatternCharacter(c);
}

} // namespace

FileTypesDialog::FileTypesDialog(FileTypesDialogPlaces places, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      places_(places)
{
    setObjectName(QStringLiteral("frmFileOpen"));
    setWindowTitle(tr("File Types"));
    setFixedSize(twipsToPixels(5580), twipsToPixels(1650));
    setFont(programFont(false));

    lblFileTypes = bold(placedControl<QLabel>(this, "lblFileTypes", tr("Enter the file type(s) to be displayed"), {180, 180, 3795, 315}));
    txtFileOpen = placedControl<QLineEdit>(this, "txtFileOpen", QStringLiteral("*.*"), {180, 660, 3795, 300});
    lblFileTypes->setBuddy(txtFileOpen);
    chkSaveFileTypes = bold(placedControl<QCheckBox>(this, "chkSaveFileTypes", tr("Save these file types in the INI file"), {180, 1140, 3735, 315}));
    cmdFileOpenOK = placedControl<QPushButton>(this, "cmdFileOpenOK", tr("OK"), {4200, 120, 1155, 375});
    cmdFileOpenCancel =
        placedControl<QPushButton>(this, "cmdFileOpenCancel", tr("Cancel"), {4200, 630, 1155, 375});
    cmdHelp = bold(placedControl<QPushButton>(this, "cmdHelp", tr("Help"), {4200, 1140, 1155, 375}));
    setDialogButtons(*this, *cmdFileOpenOK, cmdHelp);
    setTabOrder(txtFileOpen, cmdFileOpenCancel);
    setTabOrder(cmdFileOpenCancel, cmdFileOpenOK);
    setTabOrder(cmdFileOpenOK, chkSaveFileTypes);
    setTabOrder(chkSaveFileTypes, cmdHelp);

    centreOnScreen(this);
    if (places_.state.saveFileTypes)
        chkSaveFileTypes->setChecked(true);
    showPattern(places_.targets.browser.activeFileList()->patterns().text());

    connect(chkSaveFileTypes, &QCheckBox::toggled, this, [this](bool on) { places_.state.saveFileTypes = on; });
    connect(cmdFileOpenOK, &QPushButton::clicked, this, &FileTypesDialog::ok);
    connect(cmdFileOpenCancel, &QPushButton::clicked, this, &FileTypesDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { showHelpTopic(places_.state, places_.help, HelpTopic::FileTypes); });
    txtFileOpen->installEventFilter(this);
    txtFileOpen->setFocus();
    lastFocused_ = txtFileOpen;
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &FileTypesDialog::focusMoved);
}

bool FileTypesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtFileOpen && event->type() == QEvent::KeyPress)
        keyTyped(*static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

void FileTypesDialog::focusMoved(QWidget *, QWidget *now)
{
    if (!now || now->window() != this)
        return;
    // Only a return from another control of the dialog starts the box
    // afresh: the focus also comes back when the dialog is active again,
    // after its own warning or another window, and then what was typed
    // stays, so the key that brought the warning still takes its effect.
    if (now == txtFileOpen && lastFocused_ != txtFileOpen)
        showPattern(places_.targets.browser.activeFileList()->patterns().text());
    lastFocused_ = now;
}

void FileTypesDialog::showPattern(const QString &pattern)
{
    txtFileOpen->setText(pattern);
    if (pattern.size() >= 2)
        txtFileOpen->setSelection(2, int(pattern.size()) - 2);
    rememberedText_ = pattern;
    rememberedSave_ = chkSaveFileTypes->isChecked();
}

void FileTypesDialog::keyTyped(const QKeyEvent &key)
{
    // The key still takes its effect after the warning.
    const QString typed = typedCharacters(key);
    if (!std::all_of(typed.begin(), typed.end(), passesSilently)) {
        places_.targets.messages.show({tr("Invalid File Type Character"),
                                       tr("Pelkora - File Types"), MessageIcon::Exclamation,
                                       MessageButtons::Ok});
    }
}

void FileTypesDialog::ok()
{
    if (applyFileTypes(places_.targets, txtFileOpen->text(), chkSaveFileTypes->isChecked()))
        accept();
}

// The children's focus leaves while QWidget's destructor runs, when this is
// no longer a FileTypesDialog: the watch must end before.
FileTypesDialog::~FileTypesDialog()
{
    disconnect(focusWatch_);
}

void FileTypesDialog::reject()
{
    txtFileOpen->setText(rememberedText_);
    chkSaveFileTypes->setChecked(rememberedSave_);
    QDialog::reject();
}

void openFileTypesDialog(const FileTypesDialogPlaces &places, QWidget *parent)
{
    FileTypesDialog dialog(places, parent);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.exec();
}

} // namespace pelkora
