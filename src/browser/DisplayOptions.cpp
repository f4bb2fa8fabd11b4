/*
 * Keeps each display option equal in its places and refreshes the lists or the preview when it
 * changes. For the options held in OptionPlaces the main window's box is the hub: a menu choice
 * toggles it, a Preferences change is copied into it, and its handler refreshes the display, sets
 * the menu's mark and writes back to Preferences. Word wrap and multiple selection use the
 * Preferences box as their hub instead. The shared flag fromPreferences stops the write-back for
 * changes that began in Preferences.
 */
#include "browser/DisplayOptions.h"

#include "app/MainWindow.h"
#include "state/ProgramState.h"
#include "browser/Browser.h"
#include "prefs/PreferencesWindow.h"

namespace pelkora {

DisplayOptions::DisplayOptions(ProgramContext context) : context_(context)
{
    MainWindow &m = context_.main;
    PreferencesWindow &p = context_.preferences;
    fileDisplay_ = {{
        {m.chkFileDisplayOptions[0], m.mnuExclusiveDisplay, p.chkExclusiveDisplayTab},
        {m.chkFileDisplayOptions[1], m.mnuReadOnlyfiles, p.chkReadOnlyFilesTab},
        {m.chkFileDisplayOptions[2], m.mnuArchiveFiles, p.chkArchiveFilesTab},
        {m.chkFileDisplayOptions[3], m.mnuSystemFiles, p.chkSystemFilesTab},
        {m.chkFileDisplayOptions[4], m.mnuHiddenFiles, p.chkHiddenFilesTab},
    }};
    highBitFilter_ = {m.chkHighBitFilter, m.mnuHighBitFilter, p.chkHighBitFilterTab};
    executable_ = {m.chkExecutable, m.mnuDisplayExecutableFiles, p.chkDisplayExecutableFilesTab};

    for (const OptionPlaces &option : fileDisplay_) {
        connect(option.main, &QCheckBox::stateChanged, this, [this, option] { mainFileDisplayChanged(option); });
        connect(option.preferences, &QCheckBox::stateChanged, this, [this, option] { preferencesBoxChanged(option); });
        connect(option.menu, &QAction::triggered, this, [this, option] { menuChosen(option, true); });
    }
    // Each handler must capture option by value: this list holds temporary copies that are gone
    // once the loop ends.
    for (const OptionPlaces &option : {highBitFilter_, executable_}) {
        connect(option.main, &QCheckBox::stateChanged, this, [this, option] { mainPreviewOptionChanged(option); });
        connect(option.preferences, &QCheckBox::stateChanged, this, [this, option] { preferencesBoxChanged(option); });
        connect(option.menu, &QAction::triggered, this, [this, option] { menuChosen(option, false); });
    }

    connect(p.chkWordWrap, &QCheckBox::stateChanged, this, &DisplayOptions::wordWrapChanged);
    connect(m.mnuWordWrap, &QAction::triggered, this, [this] {
        QCheckBox *box = context_.preferences.chkWordWrap;
        toggle(box);
        context_.main.mnuWordWrap->setChecked(box->checkState() == Qt::Checked);
        wordWrapChanged();
    });
    connect(p.chkMultiSelect, &QCheckBox::stateChanged, this, [this] { context_.browser.switchFileList(); });
    connect(m.mnuMultiSelect, &QAction::triggered, this, [this] {
        QCheckBox *box = context_.preferences.chkMultiSelect;
        toggle(box);
        context_.main.mnuMultiSelect->setChecked(box->checkState() == Qt::Checked);
        context_.browser.switchFileList();
    });
}

void DisplayOptions::mainFileDisplayChanged(const OptionPlaces &option)
{
    context_.browser.syncFileList();
    // QAction::setChecked does not emit triggered, so setting the mark here cannot run menuChosen
    // again.
    option.menu->setChecked(isOn(option.main));
    if (context_.state.fromPreferences)
        return;
    copyState(option.preferences, option.main);
    // A change to the Preferences box runs preferencesBoxChanged, which raises the flag, so it is
    // lowered again here; left raised, the next change in the main window would not reach
    // Preferences.
    context_.state.fromPreferences = false;
}

void DisplayOptions::mainPreviewOptionChanged(const OptionPlaces &option)
{
    // Both options act only when a file is shown, so the current one is shown again: with
    // executables off, a path ending in "exe" just has its text panes cleared.
    showCurrentFileAgain();
    option.menu->setChecked(isOn(option.main));
    if (!context_.state.fromPreferences) {
        copyState(option.preferences, option.main);
        context_.state.fromPreferences = false;
    }
}

void DisplayOptions::preferencesBoxChanged(const OptionPlaces &option)
{
    // The main window's handler sees the flag and does not write back.
    context_.state.fromPreferences = true;
    copyState(option.main, option.preferences);
}

void DisplayOptions::menuChosen(const OptionPlaces &option, bool fileDisplay)
{
    toggle(option.main);
    if (option.main == highBitFilter_.main && !context_.state.fromPreferences)
        copyState(option.preferences, option.main);
    if (fileDisplay)
        mainFileDisplayChanged(option);
    else
        mainPreviewOptionChanged(option);
}

void DisplayOptions::wordWrapChanged()
{
    const bool wrap = context_.preferences.chkWordWrap->checkState() == Qt::Checked;
    // Stored before the file is shown again, because Browser::fileViewer reads it to pick the
    // pane: txtDisplay3 when true, txtDisplay2 when false.
    context_.state.wordWrapOff = !wrap;
    context_.main.mnuWordWrap->setChecked(wrap);
    showCurrentFileAgain();
}

void DisplayOptions::showCurrentFileAgain()
{
    context_.browser.showSelectedFile(context_.browser.activeFileList());
}

} // namespace pelkora
