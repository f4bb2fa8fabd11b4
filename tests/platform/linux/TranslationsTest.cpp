#include "platform/linux/Translations.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

TEST(TranslationsTest, TheFirstTranslatedLanguageBeforeAnyEnglishOne)
{
    struct Case {
        QStringList wanted;
        const char *chosen;
    };
    const QStringList translated{QStringLiteral("de"), QStringLiteral("fr")};
    const Case cases[] = {
        {{QStringLiteral("de-DE"), QStringLiteral("de")}, "de"},
        {{QStringLiteral("de_AT")}, "de"},
        // No translation for Italian: the next language the user reads.
        {{QStringLiteral("it-IT"), QStringLiteral("fr")}, "fr"},
        // English comes before German: the program's own texts, not German.
        {{QStringLiteral("en-GB"), QStringLiteral("de")}, ""},
        {{QStringLiteral("C"), QStringLiteral("de")}, ""},
        {{QStringLiteral("it")}, ""},
        {{}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wanted.join(QLatin1Char(':')).toStdString());
        EXPECT_EQ(translationLanguage(c.wanted, translated), QLatin1String(c.chosen));
    }
}

} // namespace
} // namespace pelkora
