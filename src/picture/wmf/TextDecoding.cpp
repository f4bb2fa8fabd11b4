#include "picture/wmf/TextDecoding.h"

#include <QStringDecoder>

namespace pelkora::wmf {
namespace {

constexpr quint8 kSymbolCharset = 2;

// Windows-1252 0x80..0x9F; the rest of the code page is Latin-1. Undefined
// positions keep their C1 value.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<quint8>(c);
        text.append(byte >= 0x80 && byte < 0xA0 ? QChar(kWindows1252High[byte - 0x80]) : QChar(char16_t(byte)));
    }
    return text;
}

// Code pages of the other character sets, decoded where Qt's ICU backend
// knows them.
const char *codecName(quint8 charset)
{
    switch (charset) {
    case 128: return "Shift_JIS";
    case 129: return "windows-949";
    case 134: return "GBK";
    case 136: return "Big5";
    case 161: return "windows-1253";
    case 162: return "windows-1254";
    case 163: return "windows-1258";
    case 177: return "windows-1255";
    case 178: return "windows-1256";
    case 186: return "windows-1257";
    case 204: return "windows-1251";
    case 222: return "windows-874";
    case 238: return "windows-1250";
    default: return nullptr;
    }
}

} // namespace

QString decodeText(QByteArrayView bytes, quint8 charset)
{
    // Symbol fonts map their glyphs to the byte values themselves.
    if (charset == kSymbolCharset)
        return QString::fromLatin1(bytes);
    if (const char *name = codecName(charset)) {
        QStringDecoder decoder(name);
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return decodeWindows1252(bytes);
}

} // namespace pelkora::wmf
