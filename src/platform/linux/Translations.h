#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace pelkora {

// The language to show, from the user's languages in order of preference
// (QLocale::uiLanguages: "de-DE", "de", ...) and the languages a
// translation exists for ("de"): the first one translated, or none once an
// English one or "C" comes first, since the program's own texts are English.
QString translationLanguage(const QStringList &uiLanguages, const QStringList &translated);

// Installs the program's translation for the user's language (LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG, as Qt reads them) and Qt's own in the same
// language for the standard buttons; nothing when the user reads English.
void installTranslations(QCoreApplication &application);

} // namespace pelkora
