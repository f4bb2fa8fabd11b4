#pragma once

#include <QByteArray>
#include <QImage>

namespace pelkora {

enum class PictureFormat { Bitmap, Icon, Metafile };

// Pictures larger than this are refused rather than decoded, so a file that
// claims a giant size cannot exhaust memory.
inline constexpr int kPictureAllocationLimitMiB = 64;
inline constexpr qint64 kMaxPictureFileBytes = 64LL * 1024 * 1024;

// Decodes a picture file's bytes. A file that cannot be decoded, or whose
// picture would pass the allocation limit, gives a null image.
QImage decodePicture(const QByteArray &bytes, PictureFormat format);

} // namespace pelkora
