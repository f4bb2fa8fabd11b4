#pragma once

#include <QByteArrayView>
#include <QString>

namespace pelkora::wmf {

// Decodes text bytes written in a font's character set. ANSI, default and
// unknown sets are read as Windows-1252, one character per byte, so a text
// record's advance array lines up with the characters.
QString decodeText(QByteArrayView bytes, quint8 charset);

} // namespace pelkora::wmf
