#include "picture/wmf/MetafileRenderer.h"

#include "picture/wmf/MetafileRecords.h"
#include "picture/wmf/PictureFrame.h"
#include "picture/wmf/RecordPainter.h"

namespace pelkora {

QImage renderMetafile(const QByteArray &bytes)
{
    using namespace wmf;
    const std::optional<MetafileLayout> layout = readLayout(bytes);
    if (!layout)
        return {};
    const std::optional<PictureFrame> frame = pictureFrame(bytes, *layout);
    if (!frame)
        return {};
    // An opaque page: raster operations that read the destination expect
    // the white of paper under the drawing.
    QImage image(frame->size, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    {
        RecordPainter painter(image, frame->context);
        RecordCursor cursor(bytes, layout->firstRecord);
        while (const std::optional<Record> record = cursor.next()) {
            if (!painter.play(*record))
                break;
        }
    }
    return image;
}

} // namespace pelkora
