/*
 * Keeps options that appear in several controls in step. The main window's check box is the hub: a
 * menu click changes it, its handler passes the state on to the menu item and the Preferences box,
 * and a change in Preferences is copied back to it. The shared fromPreferences flag tells the main
 * box's handler when not to write to Preferences.
 */
#include "prefs/BehaviourOptions.h"

#include "app/MainWindow.h"
#include "state/ProgramState.h"
#include "prefs/PreferencesWindow.h"

namespace pelkora {

BehaviourOptions::BehaviourOptions(ProgramContext context) : context_(context)
{
    MainWindow &m = context_.main;
    PreferencesWindow &p = context_.preferences;
    for (const OptionPlaces &option : {OptionPlaces{m.chkDeletions, m.mnuConfirmDeletions, p.chkConfirmDeletionsTab},
                                       OptionPlaces{m.chkMinimise, m.mnuMinimiseOnLaunch, p.chkMinimiseOnLaunchTab}}) {
        // Each lambda copies option, because the list in the loop head is gone once the
        // constructor returns. triggered does not fire on setChecked, so the handlers can set the
        // menu mark without running menuClicked.
        connect(option.menu, &QAction::triggered, this, [this, option] { menuClicked(option); });
        connect(option.main, &QCheckBox::stateChanged, this, [this, option] { mainBoxChanged(option); });
        connect(option.preferences, &QCheckBox::stateChanged, this, [this, option] { preferencesBoxChanged(option); });
    }

    // The Preferences box holds "Save Settings on Exit"; the menu item shows it.
    connect(m.mnuSaveSettings, &QAction::triggered, this, [this] {
        QCheckBox *box = context_.preferences.chkSaveSettings;
        toggle(box);
        context_.main.mnuSaveSettings->setChecked(isOn(box));
    });
    connect(p.chkSaveSettings, &QCheckBox::stateChanged, this,
            [this] { context_.main.mnuSaveSettings->setChecked(isOn(context_.preferences.chkSaveSettings)); });
}

void BehaviourOptions::menuClicked(const OptionPlaces &option)
{
    // The check box decides, not the menu item, since a checkable item has already flipped its own
    // mark by the time triggered fires.
    if (isOn(option.main)) {
        option.menu->setChecked(false);
        setOn(option.main, false);
    } else {
        setOn(option.main, true);
        option.menu->setChecked(true);
    }
}

void BehaviourOptions::mainBoxChanged(const OptionPlaces &option)
{
    option.menu->setChecked(isOn(option.main));
    if (!context_.state.fromPreferences) {
        copyState(option.preferences, option.main);
        // Changing the Preferences box runs preferencesBoxChanged, which sets the flag. Without
        // this reset, the next change in the main window would not reach Preferences.
        context_.state.fromPreferences = false;
    }
}

void BehaviourOptions::preferencesBoxChanged(const OptionPlaces &option)
{
    // Set before the copy, because changing the main box runs mainBoxChanged at once.
    context_.state.fromPreferences = true;
    copyState(option.main, option.preferences);
}

} // namespace pelkora
