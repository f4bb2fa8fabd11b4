#pragma once

#include "fileops/FileOperationServices.h"
#include "fileops/NameDialog.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelkora {

// frmNewFile: a modeless dialog that creates an empty file in the directory
// being browsed when Create is pressed, at the text joined as typed. It
// never touches an existing file: a name in use, or a file neither place
// accepts, is reported and the dialog stays open. The file is made by a
// command of the queue, off the window's thread.
class NewFileDialog final : public QDialog {
    Q_OBJECT
public:
    // refreshFileList re-reads the file list in use once the file is made.
    NewFileDialog(FileOperationServices services, std::function<void()> refreshFileList, QWidget *parent);

    QLabel *lblNewFile = nullptr;
    QLineEdit *txtNewFile = nullptr;
    QPushButton *cmdCreate = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *mnuHelp = nullptr;

private:
    void create();
    void createNow(const QByteArray &current, const QByteArray &typed);

    FileOperationServices services_;
    std::function<void()> refreshFileList_;
    OpenFlag open_;
    bool creating_ = false;  // a Create waits for the disk or for the commands before it
};

} // namespace pelkora
