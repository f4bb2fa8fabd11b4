/*
 * Answers each query by reading a control of one of the two windows at the moment of the call.
 * Nothing is cached, so a change in a window counts from the next query on, and both windows must
 * outlive this object.
 */
#include "app/WindowOptions.h"

#include "app/MainWindow.h"
#include "prefs/PreferencesWindow.h"
#include "ui/OptionBinding.h"

#include <QCheckBox>
#include <QLineEdit>

namespace pelkora {

// A greyed box counts as checked, as QCheckBox::isChecked has it, except
// for the two options that only the value 1 sets.

bool WindowOptions::multipleSelection() const
{
    return isSet(preferences_.chkMultiSelect);
}

bool WindowOptions::highBitFilter() const
{
    return main_.chkHighBitFilter->isChecked();
}

bool WindowOptions::confirmDeletions() const
{
    return main_.chkDeletions->isChecked();
}

bool WindowOptions::moveToTrash() const
{
    return preferences_.chkMoveToTrash->isChecked();
}

bool WindowOptions::minimiseOnLaunch() const
{
    return isSet(main_.chkMinimise);
}

bool WindowOptions::displayExecutableFiles() const
{
    return main_.chkExecutable->isChecked();
}

FileDisplayOptions WindowOptions::fileDisplay() const
{
    // The boxes fill FileDisplayOptions by position, so their order in the array must match the
    // order of its fields; swapping either side alone would mix up the options.
    const auto &boxes = main_.chkFileDisplayOptions;
    return {boxes[0]->isChecked(), boxes[1]->isChecked(), boxes[2]->isChecked(), boxes[3]->isChecked(),
            boxes[4]->isChecked()};
}

QString WindowOptions::fileEditor() const
{
    return preferences_.txtFileEditor->text();
}

QString WindowOptions::fileTypes() const
{
    return preferences_.txtFileTypes->text();
}

} // namespace pelkora
