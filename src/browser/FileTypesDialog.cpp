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
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

// The text a key puts into the box: printable text typed without Ctrl, as
// the line edit inserts it, or the clipboard for a paste. Editing keys (undo,
// cut, copy, select all, Backspace, Delete, arrows) and Enter, Esc and Tab
// insert nothing.
QString insertedText(const QKeyEvent &key)
{
    if (key.matches(QKeySequence::Paste))
        return QGuiApplication::clipboard()->text();
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    const QString text = key.text();
    return !text.isEmpty() && text[0].isPrint() ? text : QString();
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
}

bool FileTypesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtFileOpen && event->type() == QEvent::KeyPress)
        keyTyped(*static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

void FileTypesDialog::showPattern(const QString &pattern)
{
    // Set once: what the user types stays until OK or Cancel, whatever
    // takes the focus or the activation in between.
    txtFileOpen->setText(pattern);
    if (pattern.size() >= 2)
        txtFileOpen->setSelection(2, int(pattern.size()) - 2);
    rememberedText_ = pattern;
    rememberedSave_ = chkSaveFileTypes->isChecked();
}

void FileTypesDialog::keyTyped(const QKeyEvent &key)
{
    // The key still takes its effect after the warning.
    if (!isValidPatternText(insertedText(key))) {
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
