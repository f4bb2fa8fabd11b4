/*
 * Checks a file pattern text and, only when every character passes, applies it to the active file
 * list and the Preferences controls.
 */
#include "browser/FileTypes.h"

#include "browser/Browser.h"
#include "platform/MessageBoxes.h"
#include "ui/FileListView.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

namespace pelkora {

bool isValidPatternCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '*' || u == '.'
           || u == ';';
}

bool isValidPatternText(const QString &text)
{
    // An empty text passes, since all_of holds when there is nothing to test; "*.txt;*.cpp" passes
    // too, but "*.c?" does not.
    return std::all_of(text.begin(), text.end(), isValidPatternCharacter);
}

bool applyFileTypes(const FileTypesTargets &targets, const QString &text, bool saveFileTypes)
{
    if (!isValidPatternText(text)) {
        targets.messages.show({QCoreApplication::translate("FileTypes", "The File Types Entered are Invalid"),
                               QCoreApplication::translate("FileTypes", "Pelkora - File Types"),
                               MessageIcon::Exclamation, MessageButtons::Ok});
        return false;
    }
    // Only the list in use takes the patterns now; Browser::switchFileList gives the other its
    // patterns from the options on switching.
    targets.browser.activeFileList()->setPatternText(text);
    targets.txtFileTypes->setText(text);
    targets.chkFileTypesSave->setChecked(saveFileTypes);
    return true;
}

} // namespace pelkora
