#pragma once

#include "picture/wmf/DeviceContext.h"
#include "picture/wmf/MetafileRecords.h"

#include <QSize>

#include <optional>

namespace pelkora::wmf {

// The picture's pixel size and the mapping playback starts with, the way a
// player sets it up: the frame's logical rectangle in the window, the whole
// picture in the viewport. Records may change both afterwards.
struct PictureFrame {
    static constexpr int kMaxSide = 8192;
    static constexpr qint64 kMaxPixels = 16LL * 1024 * 1024;
    // Without a placeable header the size comes from the records' extents,
    // which are often in fine units; such pictures are kept to a screenful.
    static constexpr int kMaxPlainSide = 2048;

    QSize size;
    DeviceContext context;
};

// Nullopt when the metafile gives no usable frame.
std::optional<PictureFrame> pictureFrame(QByteArrayView bytes, const MetafileLayout &layout);

} // namespace pelkora::wmf
