#include "picture/wmf/TextDecoding.h"

#include "picture/Windows1252.h"

#include <QStringDecoder>

namespace pelkora::wmf {
namespace {

constexpr quint8 kSymbolCharset = 2;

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
    return fromWindows1252(bytes);
}

} // namespace pelkora::wmf
