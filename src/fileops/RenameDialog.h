#pragma once

#include "fileops/FileOperationServices.h"
#include "fileops/NameDialog.h"

#include <QByteArray>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelkora {

// frmReName: asks for a new name for one file and renames it to its
// directory followed by the text as typed. A rename the file system refuses
// (taken, no such folder, not allowed) is reported and the dialog stays open
// for another name. While the rename waits for the disk, Rename waits too;
// Cancel then drops a rename not yet made.
class RenameDialog final : public QDialog {
    Q_OBJECT
public:
    // Captioned with the path.
    RenameDialog(const QByteArray &path, FileOperationServices services, QWidget *parent);

    QLabel *lblReName = nullptr;
    QLineEdit *txtReName = nullptr;
    QPushButton *cmdReName = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *mnuHelp = nullptr;

private:
    void rename();

    QByteArray path_;
    FileOperationServices services_;
    OpenFlag open_;
    bool renaming_ = false;  // a rename waits for the disk
};

} // namespace pelkora
