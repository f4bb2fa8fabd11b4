/*
 * Renders stored metafiles and measures them against reference pictures of the same drawings. The
 * first test requires a similar aspect ratio and a high share of matching ink. The second feeds
 * the same measure a blank page and a displaced copy, and requires both to fall below the
 * threshold that the first test demands. Both walk the same fixture table, whose names lead to the
 * metafile and to its reference image.
 */
#include "picture/wmf/ImageAgreement.h"
#include "picture/wmf/MetafileRenderer.h"

#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

namespace pelkora {
namespace {

// Metafiles written by real programs, each with a reference rendering by
// another program; scripts/make-wmf-fixtures.sh makes them.
struct Fixture {
    const char *name;
    const char *writer;
    const char *referenceRenderer;
};

constexpr Fixture kFixtures[] = {
    {"inkscape-scale", "Inkscape 1.2 (openclipart)", "Inkscape 1.2 metafile import"},
    {"inkscape-flask", "Inkscape 1.2 (openclipart)", "Inkscape 1.2 metafile import"},
    {"inkscape-penguin", "Inkscape 1.2 (openclipart)", "Inkscape 1.2 metafile import"},
    {"libreoffice-shapes", "LibreOffice 7.4 Draw", "Inkscape 1.2 metafile import"},
    {"libreoffice-text", "LibreOffice 7.4 Draw", "Inkscape 1.2 metafile import"},
    {"libreoffice-bitmap", "LibreOffice 7.4 Draw", "Inkscape 1.2 metafile import"},
};

// A correct rendering agrees on well over this share of the ink; the
// renderers differ in antialiasing, font hinting and bitmap smoothing.
constexpr double kRequiredAgreement = 0.85;

// A file that cannot be opened gives empty bytes. No image can be decoded from those, so the null
// checks in the first test report it under the fixture's name.
QByteArray fixtureBytes(const QString &file)
{
    QFile f(QStringLiteral(PELKORA_TEST_FIXTURES "/wmf/") + file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage reference(const Fixture &fixture)
{
    // The base name is shared: "inkscape-flask" is read from inkscape-flask.wmf and compared with
    // inkscape-flask.reference.png.
    return QImage::fromData(fixtureBytes(QString(fixture.name) + ".reference.png"), "png");
}

QImage rendered(const Fixture &fixture)
{
    return renderMetafile(fixtureBytes(QString(fixture.name) + ".wmf"));
}

TEST(MetafileFixtures, RenderingsAgreeWithAnotherRenderer)
{
    for (const Fixture &fixture : kFixtures) {
        const QImage image = rendered(fixture);
        const QImage expected = reference(fixture);
        // The null checks come before the divisions below, as a null image has a height of zero.
        ASSERT_FALSE(image.isNull()) << fixture.name;
        ASSERT_FALSE(expected.isNull()) << fixture.name;
        // The ink measure stretches both pictures to one square and cannot see a wrong aspect
        // ratio, so the ratio is checked on its own; the pixel sizes themselves may differ.
        EXPECT_NEAR(double(image.width()) / image.height(), double(expected.width()) / expected.height(), 0.02)
            << fixture.name;
        EXPECT_GE(testing::inkAgreement(image, expected), kRequiredAgreement)
            << fixture.name << ", written by " << fixture.writer << ", reference by " << fixture.referenceRenderer;
    }
}

// The comparison must tell a wrong rendering from a right one.
TEST(MetafileFixtures, BlankOrShiftedRenderingsDisagree)
{
    for (const Fixture &fixture : kFixtures) {
        const QImage image = rendered(fixture);
        const QImage expected = reference(fixture);

        QImage blank(image.size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        EXPECT_LT(testing::inkAgreement(blank, expected), kRequiredAgreement) << fixture.name;

        QImage shifted(image.size(), QImage::Format_RGB32);
        shifted.fill(Qt::white);
        // An eighth of each side moves an 800 x 600 drawing by 100 and 75 pixels. The canvas keeps
        // its size, so what passes the right and bottom edges is cut off.
        QPainter(&shifted).drawImage(image.width() / 8, image.height() / 8, image);
        EXPECT_LT(testing::inkAgreement(shifted, expected), kRequiredAgreement) << fixture.name;
    }
}

} // namespace
} // namespace pelkora
