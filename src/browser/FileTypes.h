#pragma once

#include <QString>

namespace pelkora {

struct ProgramContext;

// Pattern texts hold only ASCII letters and digits, "*", "." and ";".
bool isValidPatternCharacter(QChar c);
bool isValidPatternText(const QString &text);

// Makes a pattern text the active list's pattern and the Preferences copy,
// with the "save these file types" choice; an invalid text is refused with
// a message and nothing changes. True when applied.
bool applyFileTypes(ProgramContext &context, const QString &text, bool saveFileTypes);

} // namespace pelkora
