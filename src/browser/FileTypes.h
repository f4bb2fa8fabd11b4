#pragma once

#include <QString>

class QCheckBox;
class QLineEdit;

namespace pelkora {

class Browser;
class MessageBoxes;

// Pattern texts hold only ASCII letters and digits, "*", "." and ";".
bool isValidPatternCharacter(QChar c);
bool isValidPatternText(const QString &text);

// Where a pattern text goes and where a refusal is told.
struct FileTypesTargets {
    Browser &browser;  // its active file list takes the patterns
    QLineEdit *txtFileTypes = nullptr;  // the Preferences copy
    QCheckBox *chkFileTypesSave = nullptr;
    MessageBoxes &messages;
};

// Makes a pattern text the active list's pattern and the Preferences copy,
// with the "save these file types" choice; an invalid text is refused with
// a message and nothing changes. True when applied.
bool applyFileTypes(const FileTypesTargets &targets, const QString &text, bool saveFileTypes);

} // namespace pelkora
