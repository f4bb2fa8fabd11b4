#include "picture/wmf/DeviceContext.h"

#include <algorithm>
#include <cmath>

namespace pelkora::wmf {
namespace {

// Points far outside the picture are pulled in so the rasteriser never sees
// coordinates of unbounded size. Only absurd mappings reach this far, and
// their drawing may be approximate.
constexpr double kMaxCoordinate = 1e6;

// Logical units per inch of the fixed map modes, which draw at 96 device
// units per inch.
double unitsPerInch(quint16 mapMode)
{
    switch (mapMode) {
    case kMapLoMetric: return 254;
    case kMapHiMetric: return 2540;
    case kMapLoEnglish: return 100;
    case kMapHiEnglish: return 1000;
    case kMapTwips: return 1440;
    default: return 96;
    }
}

double ratio(double numerator, double denominator)
{
    return denominator == 0 ? 0 : numerator / denominator;
}

double clampCoordinate(double value)
{
    return std::isfinite(value) ? std::clamp(value, -kMaxCoordinate, kMaxCoordinate) : 0;
}

} // namespace

QPointF DeviceContext::scale() const
{
    const double x = ratio(viewportExt.width(), windowExt.width());
    const double y = ratio(viewportExt.height(), windowExt.height());
    switch (mapMode) {
    case kMapAnisotropic:
        return {x, y};
    case kMapIsotropic: {
        const double magnitude = std::min(std::abs(x), std::abs(y));
        return {std::copysign(magnitude, x), std::copysign(magnitude, y)};
    }
    case kMapText:
        return {pixelsPerDeviceUnit, pixelsPerDeviceUnit};
    default: {
        // The metric and English modes count y upwards.
        const double fixed = pixelsPerDeviceUnit * 96.0 / unitsPerInch(mapMode);
        return {fixed, -fixed};
    }
    }
}

QPointF DeviceContext::map(double x, double y) const
{
    const QPointF factor = scale();
    return {clampCoordinate((x - windowOrg.x()) * factor.x() + viewportOrg.x()),
            clampCoordinate((y - windowOrg.y()) * factor.y() + viewportOrg.y())};
}

} // namespace pelkora::wmf
