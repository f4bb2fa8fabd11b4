/*
 * Runs the Preferences dialog as an edit that can be taken back. open takes a snapshot and blocks
 * while the controls' handlers apply changes as they are made; ok makes the current state the new
 * restore point, and cancel writes the old one back. The shared fromPreferences flag is set on
 * opening and cleared on both ways out.
 */
#include "prefs/PreferencesDialog.h"

#include "prefs/EditorName.h"
#include "prefs/PreferencesWindow.h"
#include "state/ProgramState.h"
#include "ui/HelpTopic.h"

#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

namespace pelkora {

PreferencesDialog::PreferencesDialog(Parts parts) : parts_(std::move(parts))
{
    PreferencesWindow &w = parts_.window;
    w.setWindowModality(Qt::WindowModal);
    connect(parts_.mnuPreferences, &QAction::triggered, this, &PreferencesDialog::open);
    connect(w.cmdOKTab, &QPushButton::clicked, this, &PreferencesDialog::ok);
    connect(w.cmdCancelTab, &QPushButton::clicked, &w, &QDialog::reject);
    // Esc and the close box reject the dialog too: all of them are Cancel.
    connect(&w, &PreferencesWindow::cancelling, this, &PreferencesDialog::cancel);
    connect(w.cmdHelp, &QPushButton::clicked, this, &PreferencesDialog::help);
    w.txtFileTypes->installEventFilter(this);
}

bool PreferencesDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A left press on the pattern field runs openFileTypes and is consumed, so the field never
    // sees it; other events pass through.
    if (watched == parts_.window.txtFileTypes && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        parts_.openFileTypes(parts_.window);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

PreferenceSnapshot PreferencesDialog::snapshot() const
{
    return takePreferenceSnapshot(parts_.restored, parts_.window, parts_.state.titleText);
}

void PreferencesDialog::open()
{
    // Both steps must come before exec, which returns only when the dialog has closed: the
    // handlers need the flag during editing, and cancel needs the snapshot.
    parts_.state.fromPreferences = true;
    snapshot_ = snapshot();
    parts_.window.exec();
}

void PreferencesDialog::ok()
{
    PreferencesWindow &w = parts_.window;
    // Tidied before the snapshot, so the restore point holds the cleaned name and not the one
    // typed.
    w.txtFileEditor->setText(tidyEditorName(w.txtFileEditor->text()));
    snapshot_ = snapshot();
    parts_.mainWindow.setWindowTitle(parts_.state.titleText);
    parts_.state.fromPreferences = false;
    w.accept();
}

void PreferencesDialog::cancel()
{
    // Each write runs the control's change handler when the value differs,
    // so the main window's copies and the file list follow.
    for (size_t i = 0; i < parts_.restored.size(); ++i) {
        // The index is not checked against the snapshot, so the list of bindings must not grow
        // between taking it and cancelling.
        const OptionBinding &binding = parts_.restored[i];
        restoreOption(binding, snapshot_.values[i]);
        // The pattern text goes back to the file list too.
        if (binding.text == parts_.window.txtFileTypes) {
            parts_.state.saveFileTypes = snapshot_.fileTypesSave;
            parts_.applyFileTypes(snapshot_.values[i].text, snapshot_.fileTypesSave);
        }
    }
    // The main window takes its title from this text in ok, so only the text is put back here.
    parts_.state.titleText = snapshot_.titleText;
    // Cleared last, because restoring a check box can run BehaviourOptions::preferencesBoxChanged,
    // which sets the flag again.
    parts_.state.fromPreferences = false;
}

void PreferencesDialog::help()
{
    static constexpr HelpTopic topics[] = {HelpTopic::PreferencesGeneral, HelpTopic::PreferencesFileDisplay,
                                           HelpTopic::PreferencesTitle};
    const int tab = parts_.window.tabTitle->currentIndex();
    // currentIndex is -1 when there is no tab. The topics follow the tab order, so tab 2 opens
    // PreferencesTitle; a further tab needs both an entry above and a higher bound here.
    if (tab < 0 || tab > 2)
        return;
    showHelpTopic(parts_.state, parts_.help, topics[tab]);
}

} // namespace pelkora
