/*
 * Strips one quote from each end of an editor name, then quotes both ends again if a blank
 * remains: a lone opening quote before my ed gains its partner, and a quoted vi becomes plain vi.
 */
#include "prefs/EditorName.h"

namespace pelkora {

QString tidyEditorName(const QString &name)
{
    QString tidy = name;
    const QChar quote = QLatin1Char('"');
    if (tidy.startsWith(quote))
        tidy.remove(0, 1);
    if (tidy.endsWith(quote))
        tidy.chop(1);
    if (tidy.contains(QLatin1Char(' '))) {
        if (!tidy.startsWith(quote))
            tidy.prepend(quote);
        if (!tidy.endsWith(quote))
            tidy.append(quote);
    }
    return tidy;
}

} // namespace pelkora
