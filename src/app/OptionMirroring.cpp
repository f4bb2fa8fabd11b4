#include "app/OptionMirroring.h"

#include "browser/Browser.h"
#include "state/ProgramState.h"

namespace pelkora {

OptionMirroring::OptionMirroring(const OptionBindings &options, Browser &browser, ProgramState &state)
    : browser_(browser), state_(state)
{
    for (const BoundOption &option : options.all()) {
        if (option.binding.main && option.binding.menu)
            connectThreePlaces(option);
        else if (option.binding.preferences && option.binding.menu)
            connectPreferencesAndMenu(option);
    }
}

void OptionMirroring::connectThreePlaces(const BoundOption &option)
{
    const OptionBinding &places = option.binding;
    connect(places.main, &QCheckBox::stateChanged, this, [this, option] { mainBoxChanged(option); });
    connect(places.preferences, &QCheckBox::stateChanged, this, [this, places] {
        // The main window's handler sees the flag and does not write back.
        state_.fromPreferences = true;
        copyState(places.main, places.preferences);
    });
    connect(places.menu, &QAction::triggered, this, [this, option] {
        toggle(option.binding.main);
        mainBoxChanged(option);
    });
}

void OptionMirroring::connectPreferencesAndMenu(const BoundOption &option)
{
    const OptionBinding &places = option.binding;
    connect(places.preferences, &QCheckBox::stateChanged, this, [this, option] {
        option.binding.menu->setChecked(isOn(option.binding.preferences));
        takeEffect(option);
    });
    connect(places.menu, &QAction::triggered, this, [this, option] {
        // The mark shows what the user turns around: a greyed box that the
        // mark shows as off is turned on. (QAction has already flipped it.)
        setOn(option.binding.preferences, option.binding.menu->isChecked());
        option.binding.menu->setChecked(isOn(option.binding.preferences));
        takeEffect(option);
    });
}

void OptionMirroring::mainBoxChanged(const BoundOption &option)
{
    const OptionBinding &places = option.binding;
    takeEffect(option);
    places.menu->setChecked(isOn(places.main));
    if (!state_.fromPreferences) {
        copyState(places.preferences, places.main);
        state_.fromPreferences = false;
    }
}

void OptionMirroring::takeEffect(const BoundOption &option)
{
    switch (option.effect) {
    case OptionEffect::None:
        break;
    case OptionEffect::FileList:
        browser_.syncFileList();
        break;
    case OptionEffect::ShownFile:
        showCurrentFileAgain();
        break;
    case OptionEffect::WordWrap: {
        // A greyed box does not wrap.
        const bool wrap = isSet(option.binding.preferences);
        state_.wordWrapOff = !wrap;
        option.binding.menu->setChecked(wrap);
        showCurrentFileAgain();
        break;
    }
    case OptionEffect::FileListKind:
        // A greyed box keeps the single list, and its menu item unmarked.
        option.binding.menu->setChecked(isSet(option.binding.preferences));
        browser_.switchFileList();
        break;
    }
}

void OptionMirroring::showCurrentFileAgain()
{
    browser_.showSelectedFile(browser_.activeFileList());
}

} // namespace pelkora
