#include "app/WindowOptions.h"

#include "app/MainWindow.h"
#include "prefs/PreferencesWindow.h"

#include <QCheckBox>
#include <QLineEdit>

namespace pelkora {

// A greyed box counts as checked, as QCheckBox::isChecked has it.

bool WindowOptions::multipleSelection() const
{
    return preferences_.chkMultiSelect->isChecked();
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
    return main_.chkMinimise->isChecked();
}

bool WindowOptions::displayExecutableFiles() const
{
    return main_.chkExecutable->isChecked();
}

FileDisplayOptions WindowOptions::fileDisplay() const
{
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
