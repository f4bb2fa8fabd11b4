#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelkora {

class HelpViewer;
class MessageBoxes;
struct ProgramState;

// frmNewFile: a modeless dialog that creates an empty file in the directory
// being browsed when Create is pressed. It never touches an existing file:
// a name in use, or a file neither place accepts, is reported and the dialog
// stays open.
class NewFileDialog final : public QDialog {
    Q_OBJECT
public:
    // refreshFileList re-reads the file list in use once the file is made.
    NewFileDialog(ProgramState &state, MessageBoxes &messages, HelpViewer &help,
                  std::function<void()> refreshFileList, QWidget *parent);

    QLabel *lblNewFile = nullptr;
    QLineEdit *txtNewFile = nullptr;
    QPushButton *cmdCreate = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *mnuHelp = nullptr;

private:
    void create();

    ProgramState &state_;
    MessageBoxes &messages_;
    std::function<void()> refreshFileList_;
};

} // namespace pelkora
