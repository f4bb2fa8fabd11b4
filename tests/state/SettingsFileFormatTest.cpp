/*
 * Feeds a map of settings through settingsFileBytes() into a temporary file and lets QSettings
 * parse it in its INI format. QSettings acts as the independent reader, so the test fixes the
 * meaning of the bytes and not their exact layout. Both the set of keys and the value under each
 * key have to match.
 */
#include "state/SettingsFileFormat.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>

namespace pelkora {
namespace {

// Whatever QSettings read from a file, the bytes written for it read back
// the same through QSettings: awkward texts, keys and the typed forms.
TEST(SettingsFileFormat, QSettingsReadsBackWhatWasWritten)
{
    // Some literals need their odd form. "\x01""1" is split because a hex escape would otherwise
    // swallow the 1 that follows, and the byte array gives its length of 6 because it starts with
    // a zero byte. A key without a group lands in the General section of an INI file, so "root"
    // and "General/key" together check that the two are kept apart.
    const QMap<QString, QVariant> values{
        {QStringLiteral("Settings/Editor File"), QStringLiteral("\"/opt/my editor/run\" --new")},
        {QStringLiteral("Settings/File Types"), QStringLiteral("*.txt;*.ini")},
        {QStringLiteral("Settings/Spaces"), QStringLiteral("  both ends  ")},
        {QStringLiteral("Settings/Marks"), QStringLiteral("a,b=c\\d#e")},
        {QStringLiteral("Settings/Controls"), QStringLiteral("tab\there\nline\r\a\x01""1")},
        {QStringLiteral("Settings/Null"), QString(QStringLiteral("x")) + QChar(0) + QStringLiteral("7")},
        {QStringLiteral("Settings/At"), QStringLiteral("@Invalid()")},
        {QStringLiteral("Settings/Letters"), QString::fromUtf8("Grüße, 日本 \xF0\x9F\x98\x80")},
        {QStringLiteral("Settings/Empty"), QString()},
        {QStringLiteral("Settings/List"), QStringList{QStringLiteral("one"), QStringLiteral(" two"), QString()}},
        {QStringLiteral("Settings/Bytes"), QByteArray("\x00\xff\x7f" "abc", 6)},
        {QStringLiteral("Settings/Rect"), QRect(1, -2, 30, 40)},
        {QStringLiteral("Settings/Size"), QSize(5, 6)},
        {QStringLiteral("Settings/Point"), QPoint(-7, 8)},
        {QStringLiteral("Settings/Number"), QVariant::fromValue(QVariantMap{{QStringLiteral("k"), 3}})},
        {QStringLiteral("Settings/sub/key"), QStringLiteral("below")},
        {QString::fromUtf8("Settings/100% ü€ key"), QStringLiteral("odd key")},
        {QStringLiteral("root"), QStringLiteral("in General")},
        {QStringLiteral("General/key"), QStringLiteral("a group named General")},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("written.conf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(settingsFileBytes(values));
    // Closing flushes the buffered bytes; QSettings opens the file by its path and could otherwise
    // find it incomplete.
    file.close();
    const QSettings read(path, QSettings::IniFormat);
    ASSERT_EQ(read.status(), QSettings::NoError);
    QStringList keys = values.keys();
    // Both key lists are sorted the same way, so the comparison does not depend on the order in
    // which QSettings returns its keys.
    keys.sort();
    QStringList readKeys = read.allKeys();
    readKeys.sort();
    EXPECT_EQ(readKeys, keys);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        EXPECT_EQ(read.value(it.key()), it.value()) << it.key().toStdString();
}

} // namespace
} // namespace pelkora
