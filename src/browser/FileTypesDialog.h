#pragma once

#include "browser/FileTypes.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pelkora {

class HelpViewer;
struct ProgramState;

// What the dialog edits and reports through.
struct FileTypesDialogPlaces {
    FileTypesTargets targets;
    ProgramState &state;  // whether the file types are saved; the help topic
    HelpViewer &help;
};

// frmFileOpen: edits the active file list's patterns and whether they are saved.
class FileTypesDialog final : public QDialog {
    Q_OBJECT
public:
    FileTypesDialog(FileTypesDialogPlaces places, QWidget *parent);
    ~FileTypesDialog() override;

    QLabel *lblFileTypes = nullptr;
    QLineEdit *txtFileOpen = nullptr;
    QCheckBox *chkSaveFileTypes = nullptr;
    QPushButton *cmdFileOpenOK = nullptr;
    QPushButton *cmdFileOpenCancel = nullptr;
    QPushButton *cmdHelp = nullptr;

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusMoved(QWidget *old, QWidget *now);
    void showPattern(const QString &pattern);
    void keyTyped(const QKeyEvent &key);
    void ok();

    FileTypesDialogPlaces places_;
    QMetaObject::Connection focusWatch_;
    const QWidget *lastFocused_ = nullptr;
    QString rememberedText_;
    bool rememberedSave_ = false;
};

// Opens the dialog modally over its parent window and discards it when it closes.
void openFileTypesDialog(const FileTypesDialogPlaces &places, QWidget *parent);

} // namespace pelkora
