/*
 * Plays metafile records onto an image. play() offers a record to the state, shape, text and
 * bitmap handlers in turn. State records change the device context dc_, the saved contexts or the
 * object table, and leave the QPainter alone. The prepare functions carry dc_ over to the painter
 * just before drawing, so they must be called before each draw. The clip is transferred lazily: a
 * change clears clipApplied_ and applyClip() catches up. Work is paid for from budget_, and once
 * that is negative playback stops.
 */
#include "picture/wmf/RecordPainter.h"

#include "picture/wmf/DibImage.h"
#include "picture/wmf/GdiToQt.h"

#include <cmath>

namespace pelkora::wmf {
namespace {

// Saves beyond this depth are ignored, which bounds the memory that a run of save records can
// take.
constexpr std::size_t kMaxSavedContexts = 1024;
// Past this many rectangles an excluded rectangle is left out of the clip,
// so repeated exclusions cannot make every later draw slow.
constexpr int kMaxClipRects = 256;
// Drawing may cover the picture this many times over before playback stops.
constexpr qint64 kBudgetPerPixel = 256;
// A fixed share on top lets small pictures hold many records: 100 x 100 pixels get 67108864 + 256
// * 10000 units.
constexpr qint64 kBaseBudget = qint64(1) << 26;

QPointF wordPoint(const Record &record, qsizetype yWord)
{
    return {double(record.s16(yWord + 1)), double(record.s16(yWord))};
}

// Scaling an extent keeps it integral and within 32 bits, as a device
// context stores it.
std::optional<double> scaledExtent(double extent, qint16 numerator, qint16 denominator)
{
    if (denominator == 0)
        return std::nullopt;
    // An extent of 100 scaled by 2/3 gives 66. A result of zero is refused, as zero extents are
    // when set directly.
    const double scaled = std::trunc(extent * numerator / denominator);
    if (scaled == 0 || std::abs(scaled) > 2147483647.0)
        return std::nullopt;
    return scaled;
}

} // namespace

// The painter draws straight into the image, so the image must outlive this object.
RecordPainter::RecordPainter(QImage &image, const DeviceContext &initial)
    : image_(image)
    , painter_(&image)
    , dc_(initial)
    , budget_(kBaseBudget + kBudgetPerPixel * image.width() * image.height())
{
}

bool RecordPainter::play(const Record &record)
{
    if (budget_ < 0)
        return false;
    // The chain ends at the first handler that returns true. A record that none of them takes is
    // skipped and playback goes on.
    playState(record) || playShape(record) || playText(record) || playBitmap(record);
    return budget_ >= 0;
}

bool RecordPainter::playState(const Record &record)
{
    // Window values stay in logical units, but viewport values are kept in picture pixels, so they
    // are multiplied by this factor when read. At 0.5 a viewport origin of 100 is stored as 50.
    const double device = dc_.pixelsPerDeviceUnit;
    switch (record.function) {
    case kSaveDc:
        if (saved_.size() < kMaxSavedContexts)
            saved_.push_back(dc_);
        // True means the record belongs here, not that it took effect; too short or refused
        // records also return true so that the other handlers don't see them.
        return true;
    case kRestoreDc:
        if (record.hasWords(1))
            restoreContext(record.s16(0));
        return true;
    case kSetBkMode:
        if (record.hasWords(1))
            dc_.opaqueBackground = record.u16(0) == 2;
        return true;
    case kSetMapMode:
        if (record.hasWords(1) && record.u16(0) >= kMapText && record.u16(0) <= kMapAnisotropic)
            dc_.mapMode = record.u16(0);
        return true;
    case kSetRop2:
        if (record.hasWords(1))
            dc_.rop2 = record.u16(0);
        return true;
    case kSetPolyFillMode:
        if (record.hasWords(1))
            dc_.windingFill = record.u16(0) == 2;
        return true;
    case kSetTextAlign:
        if (record.hasWords(1))
            dc_.textAlign = record.u16(0);
        return true;
    case kSetBkColor:
        if (record.hasWords(2))
            dc_.backgroundColor = readColorRef(record, 0);
        return true;
    case kSetTextColor:
        if (record.hasWords(2))
            dc_.textColor = readColorRef(record, 0);
        return true;
    default:
        break;
    }

    // The rest take two words.
    switch (record.function) {
    case kSetWindowOrg:
    case kSetWindowExt:
    case kSetViewportOrg:
    case kSetViewportExt:
    case kOffsetWindowOrg:
    case kOffsetViewportOrg:
    case kOffsetClipRgn:
        // Missing words read as zero, which would silently move an origin to 0,0, so short records
        // are dropped first.
        if (!record.hasWords(2))
            return true;
        break;
    default:
        break;
    }
    const QPointF point = wordPoint(record, 0);
    switch (record.function) {
    case kSetWindowOrg:
        dc_.windowOrg = point;
        return true;
    case kSetWindowExt:
        // A zero extent would leave the mapping without a usable scale, so the previous one is
        // kept.
        if (point.x() != 0 && point.y() != 0)
            dc_.windowExt = QSizeF(point.x(), point.y());
        return true;
    case kSetViewportOrg:
        dc_.viewportOrg = point * device;
        return true;
    case kSetViewportExt:
        if (point.x() != 0 && point.y() != 0)
            dc_.viewportExt = QSizeF(point.x(), point.y()) * device;
        return true;
    case kOffsetWindowOrg:
        dc_.windowOrg += point;
        return true;
    case kOffsetViewportOrg:
        dc_.viewportOrg += point * device;
        return true;
    case kScaleWindowExt:
    case kScaleViewportExt: {
        if (!record.hasWords(4))
            return true;
        QSizeF &extent = record.function == kScaleWindowExt ? dc_.windowExt : dc_.viewportExt;
        // The words run y denominator, y numerator, x denominator, x numerator.
        const std::optional<double> width = scaledExtent(extent.width(), record.s16(3), record.s16(2));
        const std::optional<double> height = scaledExtent(extent.height(), record.s16(1), record.s16(0));
        // Both sides change or neither does, so one bad ratio cannot distort the picture.
        if (width && height)
            extent = QSizeF(*width, *height);
        return true;
    }
    case kOffsetClipRgn:
        if (dc_.clip) {
            const QPointF scale = dc_.scale();
            // An offset is a distance, so it takes the scale but not the origins. The clamp keeps
            // the rounded values well within int.
            setClip(dc_.clip->translated(int(std::lround(std::clamp(point.x() * scale.x(), -1e6, 1e6))),
                                          int(std::lround(std::clamp(point.y() * scale.y(), -1e6, 1e6)))));
        }
        return true;
    case kIntersectClipRect:
    case kExcludeClipRect:
        clipToRect(record, record.function == kExcludeClipRect);
        return true;
    case kSelectClipRegion:
        if (record.hasWords(1))
            selectClipRegion(record.u16(0));
        return true;
    case kCreatePenIndirect:
        createObject(readPen(record));
        return true;
    case kCreateBrushIndirect:
        createObject(readBrush(record));
        return true;
    case kCreateFontIndirect:
        createObject(readFont(record));
        return true;
    case kCreatePalette:
        // The palette has no content, but it must occupy a slot or the objects created after it
        // would get the wrong numbers.
        createObject(LogPalette{});
        return true;
    case kCreateRegion:
        createObject(readRegion(record));
        return true;
    case kCreatePatternBrush:
        createObject(readPatternBrush(record));
        return true;
    case kDibCreatePatternBrush: {
        // The size stated in the header is charged before the bitmap is decoded. The brush is
        // created even if that exhausts the budget; play() then reports the end.
        const std::optional<DibInfo> info = readDibInfo(record.tail(2));
        if (info)
            charge({}, info->width * std::abs(info->height));
        createObject(readDibPatternBrush(record));
        return true;
    }
    case kSelectObject:
        if (record.hasWords(1))
            selectObject(record.u16(0));
        return true;
    case kDeleteObject:
        if (record.hasWords(1))
            objects_.remove(record.u16(0));
        return true;
    default:
        return false;
    }
}

void RecordPainter::createObject(GdiObject object)
{
    // Creating an object draws nothing but still costs two units, one passed here and one that
    // charge() adds.
    charge({}, 1);
    objects_.insert(std::move(object));
}

void RecordPainter::selectObject(quint16 slot)
{
    // The object is copied into dc_, so deleting it from the table later does not disturb the
    // current selection. An empty slot leaves the selection as it was.
    const GdiObject *object = objects_.find(slot);
    if (object == nullptr)
        return;
    if (const auto *pen = std::get_if<LogPen>(object))
        dc_.pen = *pen;
    else if (const auto *brush = std::get_if<LogBrush>(object))
        dc_.brush = *brush;
    else if (const auto *font = std::get_if<LogFont>(object))
        dc_.font = *font;
    else if (std::holds_alternative<LogRegion>(*object))
        selectClipRegion(slot);
}

// A negative argument counts back from the newest saved context, a positive
// one names a saved context by its position.
void RecordPainter::restoreContext(qint16 which)
{
    // With three saved contexts, -1 picks index 2 and 1 picks index 0. Zero and positions out of
    // range leave index at -1 and restore nothing.
    const auto saved = qint64(saved_.size());
    qint64 index = -1;
    if (which < 0 && -qint64(which) <= saved)
        index = saved + which;
    else if (which > 0 && which <= saved)
        index = which - 1;
    if (index < 0)
        return;
    dc_ = saved_[std::size_t(index)];
    // The restored context and those saved after it are gone. dc_ was replaced without setClip(),
    // so the clip must be marked stale here.
    saved_.resize(std::size_t(index));
    clipApplied_ = false;
}

void RecordPainter::setClip(std::optional<QRegion> clip)
{
    dc_.clip = std::move(clip);
    clipApplied_ = false;
}

void RecordPainter::applyClip()
{
    if (clipApplied_)
        return;
    // Without a clip, clipping has to be switched off, or the painter would keep the earlier
    // region.
    if (dc_.clip)
        painter_.setClipRegion(*dc_.clip);
    else
        painter_.setClipping(false);
    clipApplied_ = true;
}

void RecordPainter::clipToRect(const Record &record, bool exclude)
{
    if (!record.hasWords(4))
        return;
    // The record stores bottom, right, top, left, the reverse of the argument order. With no clip
    // set, the whole picture is the starting region.
    const QRect rect = deviceRect(record.s16(3), record.s16(2), record.s16(1), record.s16(0));
    const QRegion current = dc_.clip.value_or(QRegion(image_.rect()));
    if (!exclude)
        setClip(current.intersected(rect));
    else if (current.rectCount() < kMaxClipRects)
        setClip(current.subtracted(rect));
}

// Selecting anything but a region removes the clip.
void RecordPainter::selectClipRegion(quint16 slot)
{
    const GdiObject *object = objects_.find(slot);
    const auto *region = object != nullptr ? std::get_if<LogRegion>(object) : nullptr;
    if (region == nullptr) {
        setClip(std::nullopt);
        return;
    }
    // The rectangle is mapped at selection time and replaces the clip; later mapping changes do
    // not move it.
    setClip(QRegion(deviceRect(region->left, region->top, region->right, region->bottom)));
}

QRectF RecordPainter::deviceRectF(double left, double top, double right, double bottom) const
{
    // A mapping with a flipped axis swaps the corners, so the rectangle is put in order.
    return QRectF(dc_.map(left, top), dc_.map(right, bottom)).normalized();
}

// Whole pixels for clipping, kept near the picture so integer coordinates
// stay small.
QRect RecordPainter::deviceRect(double left, double top, double right, double bottom) const
{
    // The margin of one pixel keeps edges just outside the picture from being pulled into it. A
    // rectangle entirely outside comes out empty.
    const QRectF bounds = QRectF(image_.rect()).adjusted(-1, -1, 1, 1);
    return deviceRectF(left, top, right, bottom).intersected(bounds).toRect();
}

bool RecordPainter::charge(const QRectF &area, qint64 extra)
{
    // Parts outside the picture are not billed, but the extra 1 makes even invisible work count. A
    // visible 10 x 20 area with extra 5 costs 206.
    const QRectF visible = area.normalized().intersected(QRectF(image_.rect()));
    budget_ -= extra + qint64(visible.width() * visible.height()) + 1;
    return budget_ >= 0;
}

std::optional<Rop2Effect> RecordPainter::prepareRop2()
{
    applyClip();
    const Rop2Effect rop = rop2Effect(dc_.rop2);
    // Nullopt tells the caller to skip the draw; the painter's mode and background are then left
    // as they were.
    if (!rop.draws)
        return std::nullopt;
    painter_.setCompositionMode(rop.mode);
    // Raster operations would apply twice on antialiased edges.
    painter_.setRenderHint(QPainter::Antialiasing, rop.mode == QPainter::CompositionMode_SourceOver);
    painter_.setBackgroundMode(dc_.opaqueBackground ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(dc_.backgroundColor);
    return rop;
}

QPen RecordPainter::currentPen(const Rop2Effect &rop) const
{
    // A mirrored x axis has a negative scale, so its absolute value is used for the width.
    QPen pen = qtPen(dc_.pen, std::abs(dc_.scale().x()));
    if (rop.color && pen.style() != Qt::NoPen)
        pen.setColor(*rop.color);
    // Wider than this covers the picture wherever the line runs through it.
    pen.setWidthF(std::min(pen.widthF(), 2.0 * (image_.width() + image_.height())));
    return pen;
}

// For open lines: the brush is cleared so nothing gets filled. False means there is nothing to
// draw, because of the raster operation or a null pen.
bool RecordPainter::preparePen()
{
    const std::optional<Rop2Effect> rop = prepareRop2();
    if (!rop)
        return false;
    const QPen pen = currentPen(*rop);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    return pen.style() != Qt::NoPen;
}

bool RecordPainter::prepareShape()
{
    const std::optional<Rop2Effect> rop = prepareRop2();
    if (!rop)
        return false;
    const QPen pen = currentPen(*rop);
    QBrush brush = qtBrush(dc_.brush);
    // A fixed colour replaces hatches and patterns too, but a null brush stays null so hollow
    // shapes are not filled.
    if (rop->color && brush.style() != Qt::NoBrush)
        brush = QBrush(*rop->color);
    painter_.setPen(pen);
    painter_.setBrush(brush);
    // Either an outline or a fill is enough to make drawing worthwhile.
    return pen.style() != Qt::NoPen || brush.style() != Qt::NoBrush;
}

// Block transfers use the mode passed in, not dc_.rop2, but still need the current clip.
void RecordPainter::prepareBlit(QPainter::CompositionMode mode)
{
    applyClip();
    painter_.setCompositionMode(mode);
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace pelkora::wmf
