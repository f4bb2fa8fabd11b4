/*
 * Serialises metafile records into a byte buffer and wraps them in headers on request. Adding a
 * record appends it at once and updates the largest record size, which the standard header has to
 * state. The output methods are const and compute headers from the buffer as it stands, so one
 * builder can be written out repeatedly or extended afterwards. The shorthand methods go through
 * the same path as raw records and return the builder for chaining.
 */
#include "picture/wmf/MetafileBuilder.h"

#include "picture/wmf/MetafileRecords.h"

namespace pelkora::testing {
namespace {

void appendU16(QByteArray &bytes, quint32 value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

void appendU32(QByteArray &bytes, quint32 value)
{
    appendU16(bytes, value & 0xFFFF);
    appendU16(bytes, value >> 16);
}

QByteArray standardHeader(const QByteArray &records, quint32 largestRecord)
{
    QByteArray header;
    appendU16(header, 1); // in memory
    appendU16(header, 9);
    appendU16(header, 0x0300);
    // The size is counted in 16-bit words and covers this 18-byte header, the records and the
    // 6-byte end record: with no records it is 24 / 2 = 12.
    appendU32(header, quint32((18 + records.size() + 6) / 2));
    appendU16(header, 16); // objects
    appendU32(header, largestRecord);
    appendU16(header, 0);
    return header;
}

QByteArray endRecord()
{
    QByteArray bytes;
    appendU32(bytes, 3);
    appendU16(bytes, 0);
    return bytes;
}

} // namespace

qint32 colorLow(QColor color)
{
    return color.red() | (color.green() << 8);
}

qint32 colorHigh(QColor color)
{
    return color.blue();
}

MetafileBuilder &MetafileBuilder::add(quint16 function, std::initializer_list<qint32> words)
{
    QByteArray params;
    for (const qint32 word : words)
        appendU16(params, quint32(word) & 0xFFFF);
    return add(function, params);
}

MetafileBuilder &MetafileBuilder::add(quint16 function, const QByteArray &params)
{
    // Records are measured in words, so an odd parameter block gets a zero byte; without it the
    // next record would start off its word boundary.
    QByteArray padded = params;
    if (padded.size() % 2 != 0)
        padded.append('\0');
    // The three extra words are the record's own size, which takes two, and its function number: 5
    // parameter bytes become 6 and give 3 + 3 = 6.
    const auto words = quint32(3 + padded.size() / 2);
    appendU32(m_records, words);
    appendU16(m_records, function);
    m_records.append(padded);
    m_largestRecord = std::max(m_largestRecord, words);
    return *this;
}

QByteArray MetafileBuilder::placeable(qint16 width, qint16 height, quint16 unitsPerInch, bool rightChecksum) const
{
    QByteArray header;
    appendU32(header, 0x9AC6CDD7);
    appendU16(header, 0);
    appendU16(header, 0);
    appendU16(header, 0);
    appendU16(header, quint16(width));
    appendU16(header, quint16(height));
    appendU16(header, unitsPerInch);
    appendU32(header, 0);
    quint16 checksum = 0;
    // The checksum is the exclusive or of the ten words before it, so it has to follow the first
    // 20 bytes. Its complement differs in every bit and is sure to be wrong.
    for (int i = 0; i < 10; ++i)
        checksum ^= quint16(quint8(header[2 * i]) | (quint8(header[2 * i + 1]) << 8));
    appendU16(header, rightChecksum ? checksum : quint16(~checksum));
    return header + plain();
}

QByteArray MetafileBuilder::plain() const
{
    return standardHeader(m_records, m_largestRecord) + m_records + endRecord();
}

MetafileBuilder &MetafileBuilder::window(qint16 x, qint16 y, qint16 width, qint16 height)
{
    // Metafile records store such parameters in reverse, y before x and height before width.
    add(wmf::kSetWindowOrg, {y, x});
    return add(wmf::kSetWindowExt, {height, width});
}

MetafileBuilder &MetafileBuilder::solidBrush(QColor color)
{
    return add(wmf::kCreateBrushIndirect, {0, colorLow(color), colorHigh(color), 0});
}

MetafileBuilder &MetafileBuilder::nullPen()
{
    // Pen style 5 draws no outline, so shapes show their fill alone.
    return add(wmf::kCreatePenIndirect, {5, 0, 0, 0, 0});
}

MetafileBuilder &MetafileBuilder::select(quint16 slot)
{
    return add(wmf::kSelectObject, {slot});
}

MetafileBuilder &MetafileBuilder::rectangle(qint16 left, qint16 top, qint16 right, qint16 bottom)
{
    return add(wmf::kRectangle, {bottom, right, top, left});
}

} // namespace pelkora::testing
