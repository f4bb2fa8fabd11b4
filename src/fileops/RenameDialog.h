#pragma once

#include <QByteArray>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelkora {

class HelpViewer;
class MessageBoxes;
struct ProgramState;

// frmReName: asks for a new name for one file and renames it within its
// directory or into a folder below it. A name that leads elsewhere, or that
// the file system refuses (taken, invalid, not allowed), is reported and the
// dialog stays open for another one.
class RenameDialog final : public QDialog {
    Q_OBJECT
public:
    // Captioned with the path; the name typed, as typed, replaces
    // everything after its last "/".
    RenameDialog(const QByteArray &path, ProgramState &state, MessageBoxes &messages, HelpViewer &help,
                 QWidget *parent);

    QLabel *lblReName = nullptr;
    QLineEdit *txtReName = nullptr;
    QPushButton *cmdReName = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *mnuHelp = nullptr;

private:
    void rename();

    QByteArray path_;
    MessageBoxes &messages_;
};

} // namespace pelkora
