#pragma once

#include "app/ProgramContext.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pelkora {

class ScreenLayouts;
class SettingsStore;

// The 27 stored options: where each comes from when saved and where it goes
// when loaded, in the one order they are loaded, saved and cleared.
class StoredSettings {
public:
    StoredSettings(ProgramContext context, ScreenLayouts &layouts);

    // Applies every stored key to its controls, stopping at the first value
    // that cannot be applied: its key comes back (the keys before it keep
    // their effect); nothing when every value was applied.
    std::optional<QString> load(const SettingsStore &store);
    void save(SettingsStore &store) const;
    // Deletes the program's keys; other keys of the section stay.
    void clear(SettingsStore &store) const;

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
    void addCheckBoxes();
    void addTitleChoices();
    void addTextsAndPositions();

    ProgramContext context_;
    ScreenLayouts &layouts_;
    std::vector<Setting> settings_;
    bool startMinimised_ = false;
};

} // namespace pelkora
