#pragma once

#include <QString>

#include <array>

namespace pelkora {

class PreferencesWindow;

// The restore point of the Preferences dialog, in the order Cancel puts it back.
struct PreferenceSnapshot {
    // High Bit Filter, Confirm Deletions, Save Settings, Minimise on Launch,
    // Display Executables, Word Wrap, Multiple Selection.
    std::array<Qt::CheckState, 7> general{};
    QString editor;
    // Exclusive, Read Only, Archive, System, Hidden.
    std::array<Qt::CheckState, 5> fileDisplay{};
    QString fileTypes;
    bool fileTypesSave = false;
    // Name, date and time.
    std::array<Qt::CheckState, 3> title{};
    // Day, month, year, week day, date order, time format, part order.
    std::array<int, 7> titleGroups{};
    QString titleText;
};

PreferenceSnapshot takePreferenceSnapshot(const PreferencesWindow &window, const QString &titleText);

} // namespace pelkora
