#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QTabWidget;

namespace pelkora {

// frmPreferences: created once, hidden, and kept until the program ends; its
// controls hold the options that have no check box on the main window.
class PreferencesWindow final : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesWindow(QWidget *parent = nullptr);

    QTabWidget *tabTitle = nullptr;
    QCheckBox *chkWordWrap = nullptr;
    QCheckBox *chkMultiSelect = nullptr;
    QLineEdit *txtFileTypes = nullptr;
};

} // namespace pelkora
