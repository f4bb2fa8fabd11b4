#pragma once

#include "ui/OptionBinding.h"

#include <vector>

namespace pelkora {

class MainWindow;
class PreferencesWindow;

// What a change of an option sets going, besides keeping its places equal.
enum class OptionEffect {
    None,
    FileList,      // the file list is read again
    ShownFile,     // the selected file is shown again
    WordWrap,      // the shown file is shown again, wrapped or not
    FileListKind,  // the single or the multiple selection list shows
};

struct BoundOption {
    OptionBinding binding;
    OptionEffect effect = OptionEffect::None;
    int cancelTurn = -1;  // its turn when the Preferences' Cancel puts values back; -1: none
};

// Every option of the two windows, bound once, in the order the settings
// are loaded and saved.
class OptionBindings {
public:
    OptionBindings(MainWindow &main, PreferencesWindow &preferences);

    const std::vector<BoundOption> &all() const { return options_; }
    // The options Cancel puts back, in its order.
    std::vector<OptionBinding> cancelOrder() const;

    // Keys of the options whose storage is more than their control's value.
    static constexpr const char *kScreenSize = "Screen Size";
    static constexpr const char *kFileTypes = "File Types";
    // Where the window stands: "Position Left", "Position Top" and "Start
    // Minimised", stored from the window itself.
    static constexpr const char *kWindowPlace = "Position Left";

private:
    std::vector<BoundOption> options_;
};

} // namespace pelkora
