/*
 * Scores how well two drawings match by reducing both to 64 x 64 opaque pixels and comparing them
 * cell by cell. Since both are stretched to the same square, their sizes and aspect ratios play no
 * part in the score. A null image on either side gives 0 before anything is painted.
 */
#include "picture/wmf/ImageAgreement.h"

#include <QPainter>

#include <cstdlib>

namespace pelkora::testing {
namespace {

constexpr int kSide = 64;
constexpr int kTolerance = 64;
constexpr int kWhiteLevel = 240;

QImage normalised(const QImage &image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // The temporary painter ends with this statement, so nothing is still painting on the image
    // when it is scaled.
    QPainter(&flat).drawImage(0, 0, image);
    return flat.scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool isWhite(QRgb pixel)
{
    return qRed(pixel) >= kWhiteLevel && qGreen(pixel) >= kWhiteLevel && qBlue(pixel) >= kWhiteLevel;
}

bool matches(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= kTolerance && std::abs(qGreen(a) - qGreen(b)) <= kTolerance
        && std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

} // namespace

double inkAgreement(const QImage &rendered, const QImage &reference)
{
    if (rendered.isNull() || reference.isNull())
        return 0;
    const QImage a = normalised(rendered);
    const QImage b = normalised(reference);
    int ink = 0;
    int agreeing = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const QRgb pa = a.pixel(x, y);
            const QRgb pb = b.pixel(x, y);
            if (isWhite(pa) && isWhite(pb))
                continue;
            ++ink;
            agreeing += matches(pa, pb) ? 1 : 0;
        }
    }
    // Two wholly white images have no ink to disagree on and score 1, which also avoids dividing
    // by zero.
    return ink == 0 ? 1.0 : double(agreeing) / ink;
}

} // namespace pelkora::testing
