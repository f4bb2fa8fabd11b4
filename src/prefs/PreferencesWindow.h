#pragma once

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace pelkora {

class PreferencesTabs;

// frmPreferences: created once, hidden, and kept until the program ends; its
// controls hold the options that have no check box on the main window.
class PreferencesWindow final : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesWindow(const QString &editor, QWidget *parent = nullptr);

    QTabWidget *tabTitle = nullptr;

    // General
    QCheckBox *chkHighBitFilterTab = nullptr;
    QCheckBox *chkConfirmDeletionsTab = nullptr;
    QCheckBox *chkMinimiseOnLaunchTab = nullptr;
    QCheckBox *chkDisplayExecutableFilesTab = nullptr;
    QCheckBox *chkWordWrap = nullptr;
    QCheckBox *chkMultiSelect = nullptr;
    QCheckBox *chkSaveSettings = nullptr;
    QLineEdit *txtFileEditor = nullptr;
    QLabel *lblFileEditor = nullptr;
    // Delete sends files to the desktop's Trash instead of removing them.
    QCheckBox *chkMoveToTrash = nullptr;

    // File Display
    QCheckBox *chkExclusiveDisplayTab = nullptr;
    QCheckBox *chkReadOnlyFilesTab = nullptr;
    QCheckBox *chkArchiveFilesTab = nullptr;
    QCheckBox *chkSystemFilesTab = nullptr;
    QCheckBox *chkHiddenFilesTab = nullptr;
    QLineEdit *txtFileTypes = nullptr;
    QLabel *lblFileTypes = nullptr;
    QCheckBox *chkFileTypesSave = nullptr;

    // Title
    QCheckBox *chkDisplayTitleTab = nullptr;
    QCheckBox *chkTitleDate = nullptr;
    std::array<QRadioButton *, 2> optTitleDay{};
    std::array<QRadioButton *, 3> optTitleMonth{};
    std::array<QRadioButton *, 2> optTitleYear{};
    std::array<QRadioButton *, 3> optTitleWeekDay{};
    std::array<QRadioButton *, 2> optTitleDateFormat{};
    QCheckBox *chkTitleTime = nullptr;
    std::array<QRadioButton *, 3> optTitleTimeFormat{};
    std::array<QRadioButton *, 2> optTitleDisplay{};

    QPushButton *cmdOKTab = nullptr;
    QPushButton *cmdCancelTab = nullptr;
    QPushButton *cmdHelp = nullptr;

    // Cancel, Esc and the close box: the values go back while the window
    // still shows, so a message of the restore has its window.
    void reject() override;
    void setVisible(bool visible) override;

signals:
    void cancelling();

private:
    // The pages join the tab control when the window is first shown: measuring
    // the tab captions and laying out the line edits' text would load this
    // window's face, which the main window's first paint does not need.
    PreferencesTabs *tabs_ = nullptr;

    void createGeneralTab(QWidget *page, const QString &editor);
    void createFileDisplayTab(QWidget *page);
    void createTitleTab(QWidget *page);
};

} // namespace pelkora
