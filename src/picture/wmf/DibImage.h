#pragma once

#include <QByteArrayView>
#include <QImage>

#include <optional>

namespace pelkora::wmf {

// The parts of a device-independent bitmap's header the painter needs
// before decoding it.
struct DibInfo {
    qint64 width = 0;
    qint64 height = 0;   // negative for a top-down bitmap
    qsizetype pixelOffset = 0; // from the start of the header
};

std::optional<DibInfo> readDibInfo(QByteArrayView dib);

// Decodes a bitmap as stored in a metafile record (header, colour table,
// pixels) by giving it a file header and handing it to Qt's BMP reader.
// Null when the bitmap is malformed or too large.
QImage decodeDib(QByteArrayView dib);

} // namespace pelkora::wmf
