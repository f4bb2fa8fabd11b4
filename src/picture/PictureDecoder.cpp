/*
 * Decodes picture bytes by the format the caller names: metafiles go to their own renderer, icons
 * and bitmaps to a QImageReader given that format's name. A failed read gives a null image.
 */
#include "picture/PictureDecoder.h"

#include "picture/wmf/MetafileRenderer.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace pelkora {
namespace {

// Icons hold several images; the preview shows the one with the most pixels.
constexpr int kMaxIconImages = 64;

QImage readLargestImage(QImageReader &reader)
{
    QImage best;
    qint64 bestPixels = -1;
    // A reader that reports no count still gets one try; a file claiming more than 64 images is
    // cut off there.
    const int count = std::min(std::max(reader.imageCount(), 1), kMaxIconImages);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage image = reader.read();
        if (image.isNull())
            continue;
        const qint64 pixels = qint64(image.width()) * image.height();
        // Only a larger image replaces the best: after one of 48 by 48 (2304 pixels), another of
        // that size is ignored.
        if (pixels > bestPixels) {
            bestPixels = pixels;
            best = std::move(image);
        }
    }
    return best;
}

} // namespace

QImage decodePicture(const QByteArray &bytes, PictureFormat format)
{
    if (format == PictureFormat::Metafile)
        return renderMetafile(bytes);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format == PictureFormat::Icon ? "ico" : "bmp");
    reader.setAllocationLimit(kPictureAllocationLimitMiB);
    if (format == PictureFormat::Icon)
        return readLargestImage(reader);
    return reader.read();
}

} // namespace pelkora
