/*
 * Picks one language from the user's preferences and the translation files embedded in the
 * program, then loads Qt's texts and the program's own for it. The constructor does all the
 * loading; install only registers the results with the current application object. Ownership stays
 * here, so this object must live as long as the translations are needed.
 */
#include "platform/linux/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <utility>

namespace pelkora {
namespace {

// Where the build embeds the program's compiled translations.
const QString kTranslationFolder = QStringLiteral(":/i18n");

std::unique_ptr<QTranslator> loaded(const QString &file, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    return translator->load(file, folder) ? std::move(translator) : nullptr;
}

} // namespace

QString translationLanguage(const QStringList &uiLanguages, const QStringList &translated)
{
    for (const QString &wanted : uiLanguages) {
        // Only the language part counts: "pt-BR" and "pt_BR" both become "pt".
        const QString language = wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        // English ends the search instead of being skipped: "en-GB" before "de" gives an empty
        // result even if a German translation exists.
        if (language == QLatin1String("c") || language == QLatin1String("en"))
            return {};
        if (translated.contains(language))
            return language;
    }
    return {};
}

Translations::Translations()
{
    QStringList translated;
    // The prefix has 8 characters and the suffix 3, so "pelkora_de.qm" yields "de".
    for (const QString &file : QDir(kTranslationFolder).entryList({QStringLiteral("pelkora_*.qm")}))
        translated.append(file.mid(8).chopped(3));
    const QString language = translationLanguage(QLocale::system().uiLanguages(), translated);
    if (language.isEmpty())
        return;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt searches the translator installed last first, so the program's own texts, last in this
    // list, win over Qt's.
    for (const auto &[prefix, folder] : {std::pair{QStringLiteral("qtbase_"), qtFolder},
                                         std::pair{QStringLiteral("pelkora_"), kTranslationFolder}}) {
        // A file that does not load is left out, and the other one still serves.
        if (std::unique_ptr<QTranslator> translator = loaded(prefix + language, folder))
            translators_.push_back(std::move(translator));
    }
}

Translations::~Translations() = default;

void Translations::install() const
{
    for (const std::unique_ptr<QTranslator> &translator : translators_)
        QCoreApplication::installTranslator(translator.get());
}

} // namespace pelkora
