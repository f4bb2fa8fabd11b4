#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace pelkora {

// The language to show, from the user's languages in order of preference
// (QLocale::uiLanguages: "de-DE", "de", ...) and the languages a
// translation exists for ("de"): the first one translated, or none once an
// English one or "C" comes first, since the program's own texts are English.
QString translationLanguage(const QStringList &uiLanguages, const QStringList &translated);

// The program's translation for the user's language (LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG, as Qt reads them) and Qt's own in the same language
// for the standard buttons; none when the user reads English. Read once, and
// installed in each application object the program makes in turn.
class Translations {
public:
    Translations();
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Into the application object that exists now.
    void install() const;

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

} // namespace pelkora
