#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

namespace pelkora::wmf {

// Record function numbers the painter understands.
enum RecordFunction : quint16 {
    kEof = 0x0000,
    kSaveDc = 0x001E,
    kCreatePalette = 0x00F7,
    kSetBkMode = 0x0102,
    kSetMapMode = 0x0103,
    kSetRop2 = 0x0104,
    kSetPolyFillMode = 0x0106,
    kRestoreDc = 0x0127,
    kPaintRegion = 0x012B,
    kSelectClipRegion = 0x012C,
    kSelectObject = 0x012D,
    kSetTextAlign = 0x012E,
    kDibCreatePatternBrush = 0x0142,
    kDeleteObject = 0x01F0,
    kCreatePatternBrush = 0x01F9,
    kSetBkColor = 0x0201,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kSetViewportOrg = 0x020D,
    kSetViewportExt = 0x020E,
    kOffsetWindowOrg = 0x020F,
    kOffsetViewportOrg = 0x0211,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kOffsetClipRgn = 0x0220,
    kFillRegion = 0x0228,
    kCreatePenIndirect = 0x02FA,
    kCreateFontIndirect = 0x02FB,
    kCreateBrushIndirect = 0x02FC,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kScaleWindowExt = 0x0410,
    kScaleViewportExt = 0x0412,
    kExcludeClipRect = 0x0415,
    kIntersectClipRect = 0x0416,
    kEllipse = 0x0418,
    kRectangle = 0x041B,
    kSetPixel = 0x041F,
    kTextOut = 0x0521,
    kPolyPolygon = 0x0538,
    kRoundRect = 0x061C,
    kPatBlt = 0x061D,
    kCreateRegion = 0x06FF,
    kArc = 0x0817,
    kPie = 0x081A,
    kChord = 0x0830,
    kBitBlt = 0x0922,
    kDibBitBlt = 0x0940,
    kExtTextOut = 0x0A32,
    kStretchBlt = 0x0B23,
    kDibStretchBlt = 0x0B41,
    kSetDibToDev = 0x0D33,
    kStretchDib = 0x0F43,
};

// Little-endian fields read by byte assembly; reads outside the view give 0.
quint16 readU16(QByteArrayView bytes, qsizetype offset);
quint32 readU32(QByteArrayView bytes, qsizetype offset);
qint16 readS16(QByteArrayView bytes, qsizetype offset);
qint32 readS32(QByteArrayView bytes, qsizetype offset);

// One record: its function and the parameter bytes after the 6-byte header.
// Parameters are addressed in 16-bit words, as the format lays them out.
struct Record {
    quint16 function = kEof;
    QByteArrayView params;

    qsizetype words() const { return params.size() / 2; }
    bool hasWords(qsizetype count) const { return words() >= count; }
    quint16 u16(qsizetype word) const { return readU16(params, word * 2); }
    qint16 s16(qsizetype word) const { return readS16(params, word * 2); }
    quint32 u32(qsizetype word) const { return readU32(params, word * 2); }
    // Parameter bytes from a word on; empty when the word is past the end.
    QByteArrayView tail(qsizetype word) const;
};

struct PlaceableHeader {
    qint16 left = 0;
    qint16 top = 0;
    qint16 right = 0;
    qint16 bottom = 0;
    quint16 unitsPerInch = 0;
    bool checksumMatches = false;
};

struct MetafileLayout {
    std::optional<PlaceableHeader> placeable;
    quint16 objectCount = 0;
    qsizetype firstRecord = 0;
};

// Recognises the placeable and the standard header; nullopt when the bytes
// are not a metafile.
std::optional<MetafileLayout> readLayout(QByteArrayView bytes);

// Walks the records after the header. Stops at the end-of-file record, at a
// record whose length is impossible or runs past the data, or after
// kMaxRecords records.
class RecordCursor {
public:
    static constexpr int kMaxRecords = 1'000'000;

    RecordCursor(QByteArrayView bytes, qsizetype firstRecord);
    std::optional<Record> next();

private:
    QByteArrayView bytes_;
    qsizetype offset_;
    int count_ = 0;
};

} // namespace pelkora::wmf
