#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pelkora {

class Browser;
class MainWindow;
class OptionBindings;
class PreferencesWindow;
class ScreenLayouts;
class SettingsStore;
struct OptionBinding;
struct ProgramState;

// What the stored settings are read from and applied to.
struct SettingsControls {
    MainWindow &main;
    PreferencesWindow &preferences;
    Browser &browser;
    ScreenLayouts &layouts;
    const OptionBindings &options;
};

// The stored settings: the bound options, where the window stands among
// them; how each is read when saved and applied when loaded, in the one
// order they are loaded, saved and cleared.
class StoredSettings {
public:
    StoredSettings(SettingsControls controls, ProgramState &state);

    // Applies every stored key to its controls, stopping at the first value
    // that cannot be applied: its key comes back (the keys before it keep
    // their effect); nothing when every value was applied.
    std::optional<QString> load(const SettingsStore &store);
    void save(SettingsStore &store) const;
    // Deletes the program's keys; other keys of the section stay. Whether
    // there was any.
    bool clear(SettingsStore &store) const;

    // Whether the stored start state asked for a minimised window.
    bool startMinimised() const { return startMinimised_; }

    // A stored single space reads as an absent key.
    static constexpr const char *kAbsent = " ";

private:
    struct Setting {
        QString key;
        std::function<bool(const QString &)> apply;
        std::function<std::optional<QString>()> value;  // nothing: not written
    };
    // A box's state, a group's choice or a text, as its control holds it.
    void addOption(const OptionBinding &binding);
    void addScreenSize();
    void addFileTypes(const OptionBinding &binding);
    void addWindowPlace();

    SettingsControls controls_;
    ProgramState &state_;
    std::vector<Setting> settings_;
    bool startMinimised_ = false;
};

} // namespace pelkora
