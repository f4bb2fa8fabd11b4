/*
 * Decides how large the picture becomes and which mapping playback starts with. A usable placeable
 * header gives the frame directly; otherwise the records are scanned once for their window,
 * viewport and map mode. Either way the result is a LogicalFrame, whose device size is then scaled
 * down to the limits and rounded to pixels. Its signed extent goes into the window unchanged, so
 * mirrored axes survive, while sizes are made positive.
 */
#include "picture/wmf/PictureFrame.h"

#include <algorithm>
#include <cmath>

namespace pelkora::wmf {
namespace {

constexpr double kDeviceUnitsPerInch = 96;
constexpr quint16 kDefaultUnitsPerInch = 1440;

struct LogicalFrame {
    QPointF origin;
    QSizeF extent;     // signed, logical units
    QSizeF deviceSize; // at the picture's own size
};

// The plain metafile's frame is its first window origin and extent; its size
// is the viewport extent when the file sets one, else the extent in the map
// mode's units.
std::optional<LogicalFrame> plainFrame(QByteArrayView bytes, qsizetype firstRecord)
{
    std::optional<QPointF> origin;
    std::optional<QSizeF> windowExt;
    std::optional<QSizeF> viewportExt;
    std::optional<quint16> mapMode;
    RecordCursor cursor(bytes, firstRecord);
    while (const std::optional<Record> record = cursor.next()) {
        // A map mode record has a single word, so it is let through here and checked in its own
        // case.
        if (!record->hasWords(2) && record->function != kSetMapMode)
            continue;
        // The y value is stored before the x value.
        const QPointF value(record->s16(1), record->s16(0));
        switch (record->function) {
        case kSetWindowOrg:
            if (!origin)
                origin = value;
            break;
        case kSetWindowExt:
            if (!windowExt)
                windowExt = QSizeF(value.x(), value.y());
            break;
        case kSetViewportExt:
            if (!viewportExt)
                viewportExt = QSizeF(value.x(), value.y());
            break;
        case kSetMapMode:
            if (!mapMode && record->hasWords(1))
                mapMode = record->u16(0);
            break;
        default:
            break;
        }
    }
    if (!windowExt || windowExt->width() == 0 || windowExt->height() == 0)
        return std::nullopt;
    LogicalFrame frame{origin.value_or(QPointF()), *windowExt, {}};
    const quint16 mode = mapMode.value_or(kMapText);
    const QSizeF magnitude(std::abs(windowExt->width()), std::abs(windowExt->height()));
    // Fixed map modes have a physical unit, so the viewport extent is ignored and the device
    // context's own scale is used. Its y scale is negated because y runs upwards in these modes
    // and the size must be positive.
    if (mode >= kMapLoMetric && mode <= kMapTwips) {
        DeviceContext fixed;
        fixed.mapMode = mode;
        const QPointF scale = fixed.scale();
        frame.deviceSize = QSizeF(magnitude.width() * scale.x(), magnitude.height() * -scale.y());
    } else if (viewportExt && viewportExt->width() != 0 && viewportExt->height() != 0
               && (mode == kMapAnisotropic || mode == kMapIsotropic)) {
        frame.deviceSize = QSizeF(std::abs(viewportExt->width()), std::abs(viewportExt->height()));
    } else {
        frame.deviceSize = magnitude;
    }
    return frame;
}

std::optional<LogicalFrame> placeableFrame(const PlaceableHeader &header)
{
    const double width = double(header.right) - header.left;
    const double height = double(header.bottom) - header.top;
    if (width == 0 || height == 0)
        return std::nullopt;
    // A header with zero units per inch would cause a division by zero, so the default stands in.
    // A width of 2880 units at 1440 per inch gives 2880 * 96 / 1440 = 192 device units.
    const double unitsPerInch = header.unitsPerInch != 0 ? header.unitsPerInch : kDefaultUnitsPerInch;
    const double deviceUnits = kDeviceUnitsPerInch / unitsPerInch;
    return LogicalFrame{QPointF(header.left, header.top), QSizeF(width, height),
                        QSizeF(std::abs(width) * deviceUnits, std::abs(height) * deviceUnits)};
}

// Scales a size down, never up, to fit the side and pixel limits.
double fitScale(QSizeF size, int maxSide)
{
    // Both sides must be nonzero, which the frame functions ensure. The area shrinks with the
    // square of the scale, hence the root below: 10000 x 5000 with a side limit of 8192 first
    // becomes 8192 x 4096, twice the pixel limit, then about 5793 x 2896.
    double scale = std::min({1.0, maxSide / size.width(), maxSide / size.height()});
    const double pixels = size.width() * size.height() * scale * scale;
    if (pixels > PictureFrame::kMaxPixels)
        scale *= std::sqrt(PictureFrame::kMaxPixels / pixels);
    return scale;
}

int pixelSide(double length)
{
    // A very thin picture can round to zero after scaling, and an image needs at least one pixel
    // per side.
    return std::clamp(int(std::lround(length)), 1, PictureFrame::kMaxSide);
}

} // namespace

std::optional<PictureFrame> pictureFrame(QByteArrayView bytes, const MetafileLayout &layout)
{
    std::optional<LogicalFrame> frame;
    int maxSide = PictureFrame::kMaxSide;
    if (layout.placeable)
        frame = placeableFrame(*layout.placeable);
    // An empty placeable rectangle is not fatal: the records may still give a frame, under the
    // smaller side limit.
    if (!frame) {
        frame = plainFrame(bytes, layout.firstRecord);
        maxSide = PictureFrame::kMaxPlainSide;
    }
    if (!frame)
        return std::nullopt;

    const double scale = fitScale(frame->deviceSize, maxSide);
    PictureFrame picture;
    picture.size = QSize(pixelSide(frame->deviceSize.width() * scale),
                         pixelSide(frame->deviceSize.height() * scale));
    DeviceContext &dc = picture.context;
    // Viewport records speak in device units of the unscaled picture; playback multiplies them by
    // this factor to stay in step with the reduced image.
    dc.pixelsPerDeviceUnit = scale;
    dc.mapMode = kMapAnisotropic;
    dc.windowOrg = frame->origin;
    dc.windowExt = frame->extent;
    dc.viewportExt = QSizeF(picture.size);
    return picture;
}

} // namespace pelkora::wmf
