#pragma once

#include <QFont>
#include <QStringList>

namespace pelkora {

// The program's 8-point sans-serif; a narrow face keeps captions inside
// their fixed places.
inline QFont programFont(bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    font.setBold(bold);
    return font;
}

// The dialogs' face: the same sans-serif, bold, at 8.25 points.
inline QFont dialogFont()
{
    QFont font = programFont(true);
    font.setPointSizeF(8.25);
    return font;
}

} // namespace pelkora
