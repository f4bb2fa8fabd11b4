#include "prefs/PreferencesDialog.h"

#include "ui/HelpTopic.h"
#include "app/MainWindow.h"
#include "state/ProgramState.h"
#include "browser/FileTypes.h"
#include "browser/FileTypesDialog.h"
#include "prefs/EditorName.h"
#include "prefs/PreferencesWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace pelkora {
namespace {

template <size_t N>
void selectOption(const std::array<QRadioButton *, N> &group, int index)
{
    if (index >= 0 && index < int(N))
        group[size_t(index)]->setChecked(true);
}

} // namespace

PreferencesDialog::PreferencesDialog(ProgramContext context) : context_(context)
{
    PreferencesWindow &w = context_.preferences;
    w.setWindowModality(Qt::WindowModal);
    connect(context_.main.mnuPreferences, &QAction::triggered, this, &PreferencesDialog::open);
    connect(w.cmdOKTab, &QPushButton::clicked, this, &PreferencesDialog::ok);
    connect(w.cmdCancelTab, &QPushButton::clicked, &w, &QDialog::reject);
    // Esc and the close box reject the dialog too: all of them are Cancel.
    connect(&w, &PreferencesWindow::cancelling, this, &PreferencesDialog::cancel);
    connect(w.cmdHelp, &QPushButton::clicked, this, &PreferencesDialog::help);
    w.txtFileTypes->installEventFilter(this);
}

bool PreferencesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == context_.preferences.txtFileTypes && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        openFileTypesDialog({{context_.browser, context_.preferences.txtFileTypes, context_.preferences.chkFileTypesSave,
                              context_.services.messages},
                             context_.state, context_.services.help},
                            &context_.preferences);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void PreferencesDialog::open()
{
    context_.state.fromPreferences = true;
    snapshot_ = takePreferenceSnapshot(context_.preferences, context_.state.titleText);
    context_.preferences.exec();
}

void PreferencesDialog::ok()
{
    PreferencesWindow &w = context_.preferences;
    w.txtFileEditor->setText(tidyEditorName(w.txtFileEditor->text()));
    snapshot_ = takePreferenceSnapshot(w, context_.state.titleText);
    context_.main.setWindowTitle(context_.state.titleText);
    context_.state.fromPreferences = false;
    w.accept();
}

void PreferencesDialog::cancel()
{
    PreferencesWindow &w = context_.preferences;
    const PreferenceSnapshot &s = snapshot_;
    // Each write runs the box's change handler when the state differs, so the
    // main window's copies and the file list follow.
    const std::array<QCheckBox *, 7> general{w.chkHighBitFilterTab, w.chkConfirmDeletionsTab, w.chkSaveSettings,
                                             w.chkMinimiseOnLaunchTab, w.chkDisplayExecutableFilesTab,
                                             w.chkWordWrap, w.chkMultiSelect};
    for (size_t i = 0; i < general.size(); ++i)
        general[i]->setCheckState(s.general[i]);
    w.txtFileEditor->setText(s.editor);
    const std::array<QCheckBox *, 5> fileDisplay{w.chkExclusiveDisplayTab, w.chkReadOnlyFilesTab,
                                                 w.chkArchiveFilesTab, w.chkSystemFilesTab, w.chkHiddenFilesTab};
    for (size_t i = 0; i < fileDisplay.size(); ++i)
        fileDisplay[i]->setCheckState(s.fileDisplay[i]);
    w.txtFileTypes->setText(s.fileTypes);
    context_.state.saveFileTypes = s.fileTypesSave;
    applyFileTypes({context_.browser, w.txtFileTypes, w.chkFileTypesSave, context_.services.messages}, s.fileTypes,
                   s.fileTypesSave);
    const std::array<QCheckBox *, 3> title{w.chkDisplayTitleTab, w.chkTitleDate, w.chkTitleTime};
    for (size_t i = 0; i < title.size(); ++i)
        title[i]->setCheckState(s.title[i]);
    selectOption(w.optTitleDay, s.titleGroups[0]);
    selectOption(w.optTitleMonth, s.titleGroups[1]);
    selectOption(w.optTitleYear, s.titleGroups[2]);
    selectOption(w.optTitleWeekDay, s.titleGroups[3]);
    selectOption(w.optTitleDateFormat, s.titleGroups[4]);
    selectOption(w.optTitleTimeFormat, s.titleGroups[5]);
    selectOption(w.optTitleDisplay, s.titleGroups[6]);
    context_.state.titleText = s.titleText;
    context_.state.fromPreferences = false;
}

void PreferencesDialog::help()
{
    static constexpr qint32 topics[] = {7001, 7002, 7003};
    const int tab = context_.preferences.tabTitle->currentIndex();
    if (tab < 0 || tab > 2)
        return;
    showHelpTopic(context_.state, context_.services.help, topics[tab]);
}

} // namespace pelkora
