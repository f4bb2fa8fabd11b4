/*
 * Turns a map of settings into INI text in memory. settingsFileBytes groups the keys by what
 * stands before their first slash and writes one bracketed section for each group. Within a
 * section, appendEntry writes the key through keyText, then passes the value, or each item of a
 * list, through valueText and appendValue. Those two are separate steps because marks such as
 * "@Rect(" belong to the text and go through the same escaping and quoting as the rest.
 */
#include "state/SettingsFileFormat.h"

#include <QDataStream>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

namespace pelkora {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool isHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Letters, digits, "_", "-" and "." stay; "/" (a subkey) becomes "\"; any
// other character is %XX, or %UXXXX above 255.
QByteArray keyText(QStringView key)
{
    QByteArray text;
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            text += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
                   || c == '.') {
            text += char(c);
        } else if (c <= 0xFF) {
            // A space (0x20) gives %20. Above 255 the form has four digits, so U+20AC gives
            // %U20AC; a character outside the 16-bit range is written as its two surrogates, one
            // after the other.
            text += '%';
            text += kHex[c >> 4];
            text += kHex[c & 0xF];
        } else {
            text += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                text += kHex[(c >> shift) & 0xF];
        }
    }
    return text;
}

// The text QSettings gives a value before it is escaped.
QString valueText(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
        // Each byte becomes the character with the same number, so no byte is lost before
        // appendValue escapes it.
        return QStringLiteral("@ByteArray(") + QLatin1StringView(value.toByteArray()) + QLatin1Char(')');
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
        const QString text = value.toString();
        if (text.contains(QChar::Null))
            return QStringLiteral("@String(") + text + QLatin1Char(')');
        // A leading "@" marks a typed value, so text that starts with one gets a second: "@home"
        // becomes "@@home".
        return text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    default: {
        QByteArray streamed;
        QDataStream stream(&streamed, QIODevice::WriteOnly);
        // QSettings decodes @Variant with this stream version; bytes laid out by another could be
        // misread.
        stream.setVersion(QDataStream::Qt_4_0);
        stream << value;
        return QStringLiteral("@Variant(") + QLatin1StringView(streamed) + QLatin1Char(')');
    }
    }
}

// Control characters and quotes are escaped; text is UTF-8, except in the
// Latin-1 forms of @ByteArray and @Variant, where bytes above 126 are
// escaped; a value with ";", "," or "=" or with a space at either end is
// quoted.
void appendValue(QByteArray &out, const QString &text)
{
    // Ordinary text that begins with "@ByteArray(" does not match here, because valueText has
    // already put another mark in front of it.
    const bool asUtf8 = !text.startsWith(QLatin1String("@ByteArray(")) && !text.startsWith(QLatin1String("@Variant("));
    const qsizetype start = out.size();
    bool quote = false;
    bool escapeHexDigit = false;  // a hex digit after \x.. or \0 would join it
    QString plain;
    // Plain characters are gathered and converted together, so that both halves of a surrogate
    // pair reach the same toUtf8 call. Each escape flushes first to keep the order.
    const auto flush = [&] {
        out += plain.toUtf8();
        plain.clear();
    };
    const auto escape = [&](const QByteArray &escaped) {
        flush();
        out += escaped;
    };
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        quote |= c == ';' || c == ',' || c == '=';
        // Character 1 followed by "a" gives \x1\x61, since \x1a would read as a single character.
        // The flag stays set past the continue, so a whole run of hex digits is escaped.
        if (escapeHexDigit && isHexDigit(c)) {
            escape("\\x" + QByteArray::number(c, 16));
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case '\0':
            escape("\\0");
            escapeHexDigit = true;
            break;
        case '\a': escape("\\a"); break;
        case '\b': escape("\\b"); break;
        case '\f': escape("\\f"); break;
        case '\n': escape("\\n"); break;
        case '\r': escape("\\r"); break;
        case '\t': escape("\\t"); break;
        case '\v': escape("\\v"); break;
        case '"': escape("\\\""); break;
        case '\\': escape("\\\\"); break;
        default:
            if (c <= 0x1F || (c >= 0x7F && !asUtf8)) {
                escape("\\x" + QByteArray::number(c, 16));
                escapeHexDigit = true;
            } else {
                plain += qc;
            }
        }
    }
    flush();
    // Unquoted spaces at the ends would be lost on reading. The test starts at start because out
    // already holds the key and earlier entries, and the quotes go in last so that they are not
    // escaped themselves.
    if (quote || (out.size() > start && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

void appendEntry(QByteArray &out, const QString &key, const QVariant &value)
{
    out += keyText(key) + '=';
    const int type = value.metaType().id();
    // A QVariantList of exactly one item skips this branch and is stored whole as @Variant,
    // because a lone item would read back as a plain value and not as a list.
    if (type == QMetaType::QStringList || (type == QMetaType::QVariantList && value.toList().size() != 1)) {
        const QVariantList items = value.toList();
        if (items.isEmpty())
            out += "@Invalid()";
        for (qsizetype i = 0; i < items.size(); ++i) {
            // This comma stays outside the quotes, while one within an item makes appendValue
            // quote that item: the items a,b and c give "a,b", c.
            if (i > 0)
                out += ", ";
            appendValue(out, valueText(items[i]));
        }
    } else {
        appendValue(out, valueText(value));
    }
    out += '\n';
}

} // namespace

QByteArray settingsFileBytes(const QMap<QString, QVariant> &values)
{
    // QMap keeps sections and keys sorted, so equal values give equal bytes whatever order they
    // were set in.
    QMap<QString, QMap<QString, QVariant>> sections;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        // Only the first slash splits: "Window/Main/Left" goes to section Window with the key
        // Main/Left, which keyText writes as Main\Left.
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        sections[section].insert(slash < 0 ? it.key() : it.key().mid(slash + 1), it.value());
    }
    QByteArray out;
    for (auto section = sections.constBegin(); section != sections.constEnd(); ++section) {
        if (!out.isEmpty())
            out += '\n';
        const QByteArray name = keyText(section.key());
        // Keys without a section take the name General, so a section really called that, in any
        // letter case, is written as %General to keep the two apart.
        if (name.isEmpty())
            out += "[General]\n";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            out += "[%General]\n";
        else
            out += '[' + name + "]\n";
        for (auto entry = section->constBegin(); entry != section->constEnd(); ++entry)
            appendEntry(out, entry.key(), entry.value());
    }
    return out;
}

} // namespace pelkora
