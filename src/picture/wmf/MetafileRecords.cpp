/*
 * Reads the metafile's headers and splits the rest into records without copying: the parameters
 * are views into the caller's bytes, which must outlive them. readLayout() comes first and
 * supplies the offset at which RecordCursor starts. Bounds are checked through inRange(), and the
 * integer readers build on readU16().
 */
#include "picture/wmf/MetafileRecords.h"

namespace pelkora::wmf {
namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr qsizetype kPlaceableSize = 22;
constexpr qsizetype kHeaderSize = 18;
constexpr qsizetype kRecordHeaderSize = 6;

bool inRange(QByteArrayView bytes, qsizetype offset, qsizetype length)
{
    // Subtracting from the size, rather than adding offset and length, keeps huge values from
    // overflowing.
    return offset >= 0 && length >= 0 && offset <= bytes.size() && length <= bytes.size() - offset;
}

quint8 byteAt(QByteArrayView bytes, qsizetype offset)
{
    // Without the cast a byte of 0x80 or more could be sign-extended and spoil the word. The
    // caller has checked the range.
    return static_cast<quint8>(bytes[offset]);
}

// The checksum is the XOR of the ten words before it.
bool placeableChecksumMatches(QByteArrayView bytes)
{
    quint16 sum = 0;
    for (qsizetype word = 0; word < 10; ++word)
        sum ^= readU16(bytes, word * 2);
    return sum == readU16(bytes, 20);
}

} // namespace

quint16 readU16(QByteArrayView bytes, qsizetype offset)
{
    if (!inRange(bytes, offset, 2))
        return 0;
    return static_cast<quint16>(byteAt(bytes, offset) | (byteAt(bytes, offset + 1) << 8));
}

quint32 readU32(QByteArrayView bytes, qsizetype offset)
{
    if (!inRange(bytes, offset, 4))
        return 0;
    return quint32(readU16(bytes, offset)) | (quint32(readU16(bytes, offset + 2)) << 16);
}

qint16 readS16(QByteArrayView bytes, qsizetype offset)
{
    return static_cast<qint16>(readU16(bytes, offset));
}

qint32 readS32(QByteArrayView bytes, qsizetype offset)
{
    return static_cast<qint32>(readU32(bytes, offset));
}

QByteArrayView Record::tail(qsizetype word) const
{
    if (word < 0 || word * 2 > params.size())
        return {};
    return params.sliced(word * 2);
}

std::optional<MetafileLayout> readLayout(QByteArrayView bytes)
{
    MetafileLayout layout;
    qsizetype header = 0;
    // The size is tested as well because the key alone needs just four bytes. A wrong checksum is
    // recorded, not rejected.
    if (readU32(bytes, 0) == kPlaceableKey && bytes.size() >= kPlaceableSize) {
        PlaceableHeader placeable;
        placeable.left = readS16(bytes, 6);
        placeable.top = readS16(bytes, 8);
        placeable.right = readS16(bytes, 10);
        placeable.bottom = readS16(bytes, 12);
        placeable.unitsPerInch = readU16(bytes, 14);
        placeable.checksumMatches = placeableChecksumMatches(bytes);
        layout.placeable = placeable;
        header = kPlaceableSize;
    }
    if (!inRange(bytes, header, kHeaderSize))
        return std::nullopt;
    const quint16 type = readU16(bytes, header);
    const quint16 headerWords = readU16(bytes, header + 2);
    // The header states its own length in words, so 18 bytes must read as 9.
    if ((type != 1 && type != 2) || headerWords != kHeaderSize / 2)
        return std::nullopt;
    layout.objectCount = readU16(bytes, header + 10);
    layout.firstRecord = header + kHeaderSize;
    return layout;
}

RecordCursor::RecordCursor(QByteArrayView bytes, qsizetype firstRecord)
    : bytes_(bytes)
    , offset_(firstRecord)
{
}

std::optional<Record> RecordCursor::next()
{
    if (count_ >= kMaxRecords || !inRange(bytes_, offset_, kRecordHeaderSize))
        return std::nullopt;
    // The length counts 16-bit words and includes the header. Widening before doubling keeps
    // 0xFFFFFFFF from wrapping around.
    const qint64 length = qint64(readU32(bytes_, offset_)) * 2;
    // A length below the header size would make the parameter length negative, and zero would keep
    // the cursor on the same record.
    if (length < kRecordHeaderSize || !inRange(bytes_, offset_, length))
        return std::nullopt;
    Record record;
    record.function = readU16(bytes_, offset_ + 4);
    // The offset is not advanced here, so further calls also return nullopt.
    if (record.function == kEof)
        return std::nullopt;
    record.params = bytes_.sliced(offset_ + kRecordHeaderSize, length - kRecordHeaderSize);
    offset_ += length;
    ++count_;
    return record;
}

} // namespace pelkora::wmf
