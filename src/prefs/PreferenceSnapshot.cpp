/*
 * Copies the Preferences controls into plain values and writes such values back. The values carry
 * no key: entry i belongs to binding i, so restoring needs the same bindings in the same order.
 */
#include "prefs/PreferenceSnapshot.h"

#include "prefs/PreferencesWindow.h"

namespace pelkora {
namespace {

OptionValue optionValue(const OptionBinding &binding)
{
    OptionValue value;
    // Only the controls a binding has are read; the other fields keep their defaults.
    if (binding.preferences)
        value.state = binding.preferences->checkState();
    if (!binding.group.empty())
        value.option = selectedIndex(binding.group);
    if (binding.text)
        value.text = binding.text->text();
    return value;
}

} // namespace

PreferenceSnapshot takePreferenceSnapshot(std::span<const OptionBinding> bindings, const PreferencesWindow &window,
                                          const QString &titleText)
{
    PreferenceSnapshot snapshot;
    for (const OptionBinding &binding : bindings)
        snapshot.values.push_back(optionValue(binding));
    snapshot.fileTypesSave = window.chkFileTypesSave->isChecked();
    snapshot.titleText = titleText;
    return snapshot;
}

void restoreOption(const OptionBinding &binding, const OptionValue &value)
{
    if (binding.preferences)
        binding.preferences->setCheckState(value.state);
    // An index of -1, no button checked, leaves the group as it stands, and so does an index past
    // its end: with 3 buttons, only 0 to 2 are applied.
    if (value.option >= 0 && size_t(value.option) < binding.group.size())
        binding.group[size_t(value.option)]->setChecked(true);
    if (binding.text)
        binding.text->setText(value.text);
}

} // namespace pelkora
