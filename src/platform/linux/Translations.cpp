#include "platform/linux/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace pelkora {
namespace {

// Where the build embeds the program's compiled translations.
const QString kTranslationFolder = QStringLiteral(":/i18n");

void install(QCoreApplication &application, const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString translationLanguage(const QStringList &uiLanguages, const QStringList &translated)
{
    for (const QString &wanted : uiLanguages) {
        const QString language = wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("c") || language == QLatin1String("en"))
            return {};
        if (translated.contains(language))
            return language;
    }
    return {};
}

void installTranslations(QCoreApplication &application)
{
    QStringList translated;
    for (const QString &file : QDir(kTranslationFolder).entryList({QStringLiteral("pelkora_*.qm")}))
        translated.append(file.mid(8).chopped(3));
    const QString language = translationLanguage(QLocale::system().uiLanguages(), translated);
    if (language.isEmpty())
        return;
    install(application, QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(application, QStringLiteral("pelkora_") + language, kTranslationFolder);
}

} // namespace pelkora
