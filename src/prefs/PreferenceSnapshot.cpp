#include "prefs/PreferenceSnapshot.h"

#include "prefs/PreferencesWindow.h"

#include <QCheckBox>
#include <QLineEdit>

namespace pelkora {

PreferenceSnapshot takePreferenceSnapshot(const PreferencesWindow &w, const QString &titleText)
{
    PreferenceSnapshot s;
    s.general = {w.chkHighBitFilterTab->checkState(), w.chkConfirmDeletionsTab->checkState(),
                 w.chkSaveSettings->checkState(),     w.chkMinimiseOnLaunchTab->checkState(),
                 w.chkDisplayExecutableFilesTab->checkState(), w.chkWordWrap->checkState(),
                 w.chkMultiSelect->checkState()};
    s.editor = w.txtFileEditor->text();
    s.fileDisplay = {w.chkExclusiveDisplayTab->checkState(), w.chkReadOnlyFilesTab->checkState(),
                     w.chkArchiveFilesTab->checkState(), w.chkSystemFilesTab->checkState(),
                     w.chkHiddenFilesTab->checkState()};
    s.fileTypes = w.txtFileTypes->text();
    s.fileTypesSave = w.chkFileTypesSave->isChecked();
    s.title = {w.chkDisplayTitleTab->checkState(), w.chkTitleDate->checkState(), w.chkTitleTime->checkState()};
    s.titleGroups = {selectedIndex(w.optTitleDay),        selectedIndex(w.optTitleMonth),
                     selectedIndex(w.optTitleYear),       selectedIndex(w.optTitleWeekDay),
                     selectedIndex(w.optTitleDateFormat), selectedIndex(w.optTitleTimeFormat),
                     selectedIndex(w.optTitleDisplay)};
    s.titleText = titleText;
    return s;
}

} // namespace pelkora
