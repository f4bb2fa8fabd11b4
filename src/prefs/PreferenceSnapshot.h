#pragma once

#include "ui/OptionBinding.h"

#include <QString>

#include <span>
#include <vector>

namespace pelkora {

class PreferencesWindow;

// What an option's Preferences control holds: a box's state, the index of
// a group's checked button (-1: none) or a text.
struct OptionValue {
    Qt::CheckState state = Qt::Unchecked;
    int option = -1;
    QString text;
};

// The restore point of the Preferences dialog.
struct PreferenceSnapshot {
    std::vector<OptionValue> values;  // one for each binding, in their order
    bool fileTypesSave = false;
    QString titleText;
};

PreferenceSnapshot takePreferenceSnapshot(std::span<const OptionBinding> bindings, const PreferencesWindow &window,
                                          const QString &titleText);

// Puts a value back into the option's Preferences control; the write runs
// the control's change handler when the value differs.
void restoreOption(const OptionBinding &binding, const OptionValue &value);

} // namespace pelkora
