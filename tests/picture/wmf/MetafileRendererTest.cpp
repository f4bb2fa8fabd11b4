/*
 * Exercises metafile playback from the outside: a test builds a metafile in memory, renders it to
 * an image and probes a few pixels or the bounds of the ink. Most drawings start from a canvas
 * with a null pen and a red brush on a white page, so red means drawn and white means untouched.
 * The tests go from header and size through mapping, objects, saved state, shapes, blocks, bitmaps
 * and text to damaged input. A few call the bitmap reader, the text decoder or the record cursor
 * directly.
 */
#include "picture/wmf/DeviceContext.h"
#include "picture/wmf/DibImage.h"
#include "picture/wmf/DibBuilder.h"
#include "picture/wmf/MetafileBuilder.h"
#include "picture/wmf/MetafileRecords.h"
#include "picture/wmf/MetafileRenderer.h"
#include "picture/wmf/TextDecoding.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

using testing::colorHigh;
using testing::colorLow;
using testing::MetafileBuilder;
using namespace wmf;

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

constexpr quint16 kEscape = 0x0626;

QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// The bounding box of everything that is not white.
QRect inkBounds(const QImage &image)
{
    // A null rectangle joined with another gives the other, so the first pixel of ink sets the
    // bounds. On a blank page the result stays empty, which the text tests check before they use
    // it.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// A 100 x 100 picture whose logical units are its pixels, with a null pen
// in slot 0 and a red brush in slot 1 selected.
MetafileBuilder redCanvas()
{
    MetafileBuilder builder;
    // Slots are handed out in the order of creation, so the pen has to come before the brush. An
    // object that a test adds to this canvas lands in slot 2.
    builder.nullPen().solidBrush(kRed).select(0).select(1);
    return builder;
}

// At the default 96 units an inch, a box of 100 units comes out as 100 pixels, so the coordinates
// in the records can be read as pixel positions as long as the test changes no mapping.
QImage render100(const MetafileBuilder &builder)
{
    return renderMetafile(builder.placeable(100, 100));
}

TEST(MetafileHeader, PlaceableBoundingBoxGivesTheSizeScaledToFitTheLimits)
{
    struct Case {
        qint16 width;
        qint16 height;
        quint16 unitsPerInch;
        QSize size;
    };
    // The size is extent / units per inch * 96: 1440 units at 1440 an inch are one inch, hence 96
    // pixels. A side over 8192 scales both sides, so 32000 x 100 shrinks by 0.256 to 8192 x 25.6,
    // rounded to 26. The square of 8192 would still be too many pixels and is expected as 4096 x
    // 4096.
    const Case cases[] = {
        {1440, 720, 1440, {96, 48}},
        {100, 50, 96, {100, 50}},
        {2880, 1440, 0, {192, 96}},        // no units given: twips
        {32000, 100, 96, {8192, 26}},      // one side too long
        {32000, 32000, 96, {4096, 4096}},  // too many pixels
        {-200, 100, 96, {200, 100}},       // right of left is mirrored, not empty
    };
    for (const Case &c : cases) {
        const QImage image = renderMetafile(MetafileBuilder().placeable(c.width, c.height, c.unitsPerInch));
        EXPECT_EQ(image.size(), c.size) << c.width << "x" << c.height << " at " << c.unitsPerInch;
    }
}

TEST(MetafileHeader, WrongChecksumStillRenders)
{
    // The last argument makes the builder write the complement of the right checksum.
    const QImage image = renderMetafile(redCanvas().rectangle(0, 0, 100, 100).placeable(100, 100, 96, false));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(pixel(image, 50, 50), kRed);
}

TEST(MetafileHeader, PlainMetafileIsSizedFromItsExtents)
{
    struct Case {
        const char *name;
        MetafileBuilder builder;
        QSize size;
    };
    // Without a placeable header the records have to supply the size. Extents are stored height
    // first, so {50, 100} is 100 wide and 50 high and wins over the window. In hundredths of a
    // millimetre 2540 is one inch, or 96 pixels. The huge window is brought down to 2048, and
    // 10000 * 2048 / 30000 rounds to 683.
    const Case cases[] = {
        {"window extent", MetafileBuilder().window(0, 0, 200, 100), {200, 100}},
        {"viewport extent", MetafileBuilder()
                                .add(kSetMapMode, {kMapAnisotropic})
                                .window(0, 0, 20000, 10000)
                                .add(kSetViewportExt, {50, 100}),
         {100, 50}},
        {"metric units", MetafileBuilder().add(kSetMapMode, {kMapHiMetric}).window(0, 0, 2540, 5080), {96, 192}},
        {"huge extent", MetafileBuilder().window(0, 0, 30000, 10000), {2048, 683}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(renderMetafile(c.builder.plain()).size(), c.size) << c.name;
}

TEST(MetafileHeader, BytesWithoutAUsableHeaderGiveNoImage)
{
    const QByteArray good = MetafileBuilder().window(0, 0, 10, 10).plain();
    QByteArray badHeaderSize = good;
    // Byte 2 is the low byte of the header size in words, which the builder writes as 9.
    badHeaderSize[2] = 7;
    // The cuts fall inside the headers: the placeable header is 22 bytes long and is cut at 20,
    // the standard one is 18 and is cut at 17.
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("not a metafile at all, just some text"),
        MetafileBuilder().placeable(100, 100).left(20),
        good.left(17),
        badHeaderSize,
        MetafileBuilder().rectangle(0, 0, 10, 10).plain(), // plain, but no extent
    };
    for (const QByteArray &bytes : cases)
        EXPECT_TRUE(renderMetafile(bytes).isNull()) << bytes.toHex().toStdString();
}

TEST(MetafileMapping, WindowViewportAndMapModesPlaceTheDrawing)
{
    struct Case {
        const char *name;
        MetafileBuilder builder;
        QPoint inside;
        QPoint outside;
    };
    // Parameters are stored y first, so a viewport origin of {0, 50} moves the drawing 50 pixels
    // to the right, while a window origin offset of {-50, 0} moves it 50 down. The scale words are
    // denominator then numerator for y, then for x: 2/1 doubles the window to 200 units, and a
    // rectangle of 100 fills half of the page. In the isotropic case the taller window sets the
    // scale of 0.5 for both axes, which leaves x = 75 white.
    const Case cases[] = {
        {"window origin and extent", redCanvas().window(1000, 1000, 200, 200).rectangle(1000, 1000, 1100, 1100),
         {25, 25}, {75, 75}},
        {"viewport origin", redCanvas().add(kSetViewportOrg, {0, 50}).rectangle(0, 0, 50, 50), {75, 25}, {25, 25}},
        {"offset window origin", redCanvas().add(kOffsetWindowOrg, {-50, 0}).rectangle(0, 0, 50, 50),
         {25, 75}, {25, 25}},
        {"scaled window extent", redCanvas().add(kScaleWindowExt, {1, 2, 1, 2}).rectangle(0, 0, 100, 100),
         {25, 25}, {75, 75}},
        // Tenths of a millimetre with y upwards: 127 units are 48 pixels.
        {"metric, y up", redCanvas().add(kSetMapMode, {kMapLoMetric}).rectangle(0, 0, 127, -127), {20, 20}, {20, 70}},
        {"isotropic keeps the aspect", redCanvas()
                                           .add(kSetMapMode, {kMapIsotropic})
                                           .window(0, 0, 100, 200)
                                           .add(kSetViewportExt, {100, 100})
                                           .rectangle(0, 0, 100, 100),
         {25, 25}, {75, 25}},
    };
    // The point outside matters as much as the one inside: a mapping that was ignored could still
    // paint the first one red.
    for (const Case &c : cases) {
        const QImage image = render100(c.builder);
        EXPECT_EQ(pixel(image, c.inside.x(), c.inside.y()), kRed) << c.name;
        EXPECT_EQ(pixel(image, c.outside.x(), c.outside.y()), kWhite) << c.name;
    }
}

TEST(MetafileObjects, CreatedObjectsTakeTheLowestFreeSlot)
{
    // Pen 0, red 1, green 2; freeing 1 lets blue take it.
    MetafileBuilder reused;
    // The later selection of slot 1 finds blue if the freed slot was reused. Had blue gone to slot
    // 3, nothing would be in slot 1 and the page would show no blue.
    reused.nullPen().solidBrush(kRed).solidBrush(kGreen).add(kDeleteObject, {1}).solidBrush(kBlue);
    reused.select(0).select(1).rectangle(0, 0, 100, 100);
    EXPECT_EQ(pixel(render100(reused), 50, 50), kBlue);

    // A palette occupies a slot like any other object.
    MetafileBuilder palette;
    // The palette takes slot 0 and so pushes the pen to 1 and the brush to 2. If it were not
    // counted, slot 2 would be empty and no green would appear.
    palette.add(kCreatePalette, {0x0300, 1, 0, 0}).nullPen().solidBrush(kGreen);
    palette.select(1).select(2).rectangle(0, 0, 100, 100);
    EXPECT_EQ(pixel(render100(palette), 50, 50), kGreen);

    // Selecting a deleted or unknown slot keeps what was selected.
    MetafileBuilder deleted = redCanvas();
    deleted.solidBrush(kGreen).add(kDeleteObject, {2}).select(2).select(999).rectangle(0, 0, 100, 100);
    EXPECT_EQ(pixel(render100(deleted), 50, 50), kRed);
}

TEST(MetafileState, RestoreDcGoesBackRelativelyOrToANumberedSave)
{
    struct Case {
        qint16 restore;
        QColor expected;
    };
    // Red selected at the first save, green at the second, blue now.
    const Case cases[] = {{-1, kGreen}, {-2, kRed}, {1, kRed}, {2, kGreen}, {0, kBlue}, {-3, kBlue}, {3, kBlue}};
    // Negative numbers count back from the latest save and positive ones count from the first, so
    // -2 and 1 name the same state. Zero, -3 and 3 match neither of the two saves and leave blue
    // selected.
    for (const Case &c : cases) {
        MetafileBuilder builder = redCanvas();
        builder.solidBrush(kGreen).solidBrush(kBlue);
        // The canvas holds slots 0 and 1, which puts green in slot 2 and blue in 3. The order of
        // saves and selections decides what each save remembers.
        builder.add(kSaveDc, {}).select(2).add(kSaveDc, {}).select(3);
        builder.add(kRestoreDc, {c.restore}).rectangle(0, 0, 100, 100);
        EXPECT_EQ(pixel(render100(builder), 50, 50), c.expected) << c.restore;
    }
}

TEST(MetafileState, ClipRectanglesLimitDrawingUntilRestored)
{
    // Rectangles are stored as bottom, right, top, left: {100, 50, 0, 0} is the left half of the
    // page.
    const QImage intersected = render100(redCanvas().add(kIntersectClipRect, {100, 50, 0, 0}).rectangle(0, 0, 100, 100));
    EXPECT_EQ(pixel(intersected, 25, 50), kRed);
    EXPECT_EQ(pixel(intersected, 75, 50), kWhite);

    // The excluded square runs from 25 to 75 both ways, so the centre stays white while the corner
    // is painted.
    const QImage excluded = render100(redCanvas().add(kExcludeClipRect, {75, 75, 25, 25}).rectangle(0, 0, 100, 100));
    EXPECT_EQ(pixel(excluded, 50, 50), kWhite);
    EXPECT_EQ(pixel(excluded, 10, 10), kRed);

    // The clip is cut down to 10 x 10 after the save. Red at the centre shows that restoring
    // brings back the clip along with the selected objects.
    const QImage restored = render100(redCanvas()
                                          .add(kSaveDc, {})
                                          .add(kIntersectClipRect, {10, 10, 0, 0})
                                          .add(kRestoreDc, {-1})
                                          .rectangle(0, 0, 100, 100));
    EXPECT_EQ(pixel(restored, 50, 50), kRed);

    // The offset is y then x, so the left half used as clip moves to the right half, and the two
    // probes swap colours against the first case.
    const QImage offset = render100(redCanvas()
                                        .add(kIntersectClipRect, {100, 50, 0, 0})
                                        .add(kOffsetClipRgn, {0, 50})
                                        .rectangle(0, 0, 100, 100));
    EXPECT_EQ(pixel(offset, 25, 50), kWhite);
    EXPECT_EQ(pixel(offset, 75, 50), kRed);
}

TEST(MetafileState, PolyFillModeDecidesOverlaps)
{
    // Two squares, one inside the other, both wound the same way.
    const auto squares = [](quint16 mode) {
        // The words are the number of polygons, the point count of each, and then the points with
        // x first. From (50, 50) outwards a ray crosses two edges, an even number, which alternate
        // filling treats as outside. Winding adds both squares up to 2, which is not zero and is
        // filled.
        return redCanvas()
            .add(kSetPolyFillMode, {mode})
            .add(kPolyPolygon, {2, 4, 4, 0, 0, 100, 0, 100, 100, 0, 100, 30, 30, 70, 30, 70, 70, 30, 70});
    };
    EXPECT_EQ(pixel(render100(squares(1)), 50, 50), kWhite); // alternate
    EXPECT_EQ(pixel(render100(squares(2)), 50, 50), kRed);   // winding
    EXPECT_EQ(pixel(render100(squares(1)), 10, 10), kRed);
}

TEST(MetafileState, BinaryRasterOperationsCombinePenAndPage)
{
    struct Case {
        quint16 rop2;
        QColor expected;
    };
    // The page under the pen is white, so the results follow bit by bit: red xor white is cyan,
    // red and white is red, and the inverse of red is cyan as well.
    const Case cases[] = {
        {13, kRed},                // copy pen
        {6, kBlack},               // invert the white page
        {11, kWhite},              // no operation
        {1, kBlack},               // black
        {7, QColor(0, 255, 255)},  // xor
        {9, kRed},                 // and
        {4, QColor(0, 255, 255)},  // inverted pen
    };
    for (const Case &c : cases) {
        const QImage image = render100(redCanvas().add(kSetRop2, {c.rop2}).rectangle(10, 10, 90, 90));
        EXPECT_EQ(pixel(image, 50, 50), c.expected) << c.rop2;
    }
}

TEST(MetafileShapes, ArcsRunCounterClockwiseFromStartToEnd)
{
    // From three o'clock to twelve o'clock: the top right quarter.
    const auto quarter = [](quint16 function) {
        // The words run backwards from end point to box: end (50, 0), start (100, 50), then
        // bottom, right, top and left. Clockwise, the same two points would cover the other three
        // quarters.
        return render100(redCanvas().add(function, {0, 50, 50, 100, 100, 100, 0, 0}));
    };
    const QImage pie = quarter(kPie);
    EXPECT_EQ(pixel(pie, 70, 30), kRed);
    EXPECT_EQ(pixel(pie, 30, 70), kWhite);
    EXPECT_EQ(pixel(pie, 30, 30), kWhite);
    // The chord runs along y = x - 50 and the fill lies above it. At x = 80 it passes y = 30, so
    // (80, 20) is inside; at x = 70 it passes y = 20, so (70, 30) is outside, though the pie
    // covers it.
    const QImage chord = quarter(kChord);
    EXPECT_EQ(pixel(chord, 80, 20), kRed);
    EXPECT_EQ(pixel(chord, 70, 30), kWhite);
}

TEST(MetafileShapes, OutlinesAndFillsLandWhereTheRecordsSay)
{
    // The corner probe (3, 3) is about 66 from the centre of an ellipse with a radius of 50.
    const QImage ellipse = render100(redCanvas().add(kEllipse, {100, 100, 0, 0}));
    EXPECT_EQ(pixel(ellipse, 50, 50), kRed);
    EXPECT_EQ(pixel(ellipse, 3, 3), kWhite);

    // The corner ellipse is 60 x 60, a radius of 30 around (30, 30). The point (3, 3) is about 38
    // away and stays white, while (50, 2) lies on the straight part of the top edge.
    const QImage rounded = render100(redCanvas().add(kRoundRect, {60, 60, 100, 100, 0, 0}));
    EXPECT_EQ(pixel(rounded, 50, 50), kRed);
    EXPECT_EQ(pixel(rounded, 3, 3), kWhite);
    EXPECT_EQ(pixel(rounded, 50, 2), kRed);

    MetafileBuilder lines;
    lines.add(kCreatePenIndirect, {0, 4, 0, colorLow(kBlue), colorHigh(kBlue)}).select(0);
    // Single points are stored y first, but point lists are a count and then x before y. The line
    // therefore runs from (10, 20) to (90, 20) and the polyline along y = 60; the white probes
    // would catch swapped axes.
    lines.add(kMoveTo, {20, 10}).add(kLineTo, {20, 90});
    lines.add(kPolyline, {3, 10, 60, 50, 60, 90, 60});
    const QImage drawn = render100(lines);
    EXPECT_EQ(pixel(drawn, 50, 20), kBlue);
    EXPECT_EQ(pixel(drawn, 30, 60), kBlue);
    EXPECT_EQ(pixel(drawn, 50, 40), kWhite);
    EXPECT_EQ(pixel(drawn, 5, 20), kWhite);
}

// Shapes reaching far outside the picture are cut before rasterising;
// what is visible must not change.
TEST(MetafileShapes, FarReachingShapesDrawTheirVisiblePart)
{
    MetafileBuilder builder;
    builder.add(kCreatePenIndirect, {0, 3, 0, colorLow(kBlue), colorHigh(kBlue)}).solidBrush(kRed).select(0).select(1);
    // Near the page the triangle fills what lies below y = 60 and the ellipse what lies above
    // about y = 10, since its sides are 30000 units away. The line is the diagonal and comes last,
    // on top of both.
    builder.add(kPolygon, {3, -30000, 60, 30000, 60, 0, 30000});
    builder.add(kEllipse, {10, 30000, -30000, -30000});
    builder.add(kMoveTo, {-30000, -30000}).add(kLineTo, {30000, 30000});
    const QImage image = render100(builder);
    EXPECT_EQ(pixel(image, 20, 80), kRed);   // inside the triangle
    EXPECT_EQ(pixel(image, 20, 3), kRed);    // inside the ellipse
    EXPECT_EQ(pixel(image, 80, 30), kWhite); // between them
    EXPECT_EQ(pixel(image, 50, 50), kBlue);  // on the line
    EXPECT_EQ(pixel(image, 50, 60), kBlue);  // the triangle's visible edge
}

TEST(MetafileShapes, HatchedBrushesShowTheBackgroundOnlyWhenOpaque)
{
    // The brush words are style 2 for hatched, the colour and the hatch pattern. Background mode 1
    // is transparent and 2 opaque, and the background colour is set in both runs so that the mode
    // alone makes the difference.
    const auto hatched = [](quint16 backgroundMode) {
        return render100(MetafileBuilder()
                             .nullPen()
                             .add(kCreateBrushIndirect, {2, colorLow(kBlue), colorHigh(kBlue), 4})
                             .select(0)
                             .select(1)
                             .add(kSetBkMode, {backgroundMode})
                             .add(kSetBkColor, {colorLow(kGreen), colorHigh(kGreen)})
                             .rectangle(0, 0, 100, 100));
    };
    for (const quint16 mode : {quint16(1), quint16(2)}) {
        const QImage image = hatched(mode);
        int blue = 0;
        int rest = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x)
                (pixel(image, x, y) == kBlue ? blue : rest) += 1;
        }
        // Of 10000 pixels between 5 and 50 percent have to be hatch lines, which rules out both an
        // unfilled and a solid rectangle without fixing the spacing. The probe at (1, 1) has to
        // fall between the lines.
        EXPECT_GT(blue, 500) << mode;
        EXPECT_LT(blue, 5000) << mode;
        EXPECT_EQ(pixel(image, 1, 1), mode == 2 ? kGreen : kWhite) << mode;
    }
}

TEST(MetafileBlocks, BlockFillsUseBrushBlackOrWhite)
{
    struct Case {
        quint16 function;
        quint32 rop;
        QColor expected;
    };
    // The raster operations need no source bitmap: 0x00F00021 copies the brush, 0x00000042 writes
    // black and 0x00550009 inverts what is there, which turns the white page black.
    const Case cases[] = {
        {kPatBlt, 0x00F00021, kRed},
        {kPatBlt, 0x00000042, kBlack},
        {kBitBlt, 0x00F00021, kRed},
        {kDibBitBlt, 0x00000042, kBlack},
        {kDibStretchBlt, 0x00F00021, kRed},
        {kStretchBlt, 0x00550009, kBlack}, // inverts the page
    };
    for (const Case &c : cases) {
        MetafileBuilder builder = redCanvas();
        // The operation is stored as two words, low one first: 0x00F00021 becomes 0x0021 and
        // 0x00F0.
        const qint32 low = c.rop & 0xFFFF;
        const qint32 high = c.rop >> 16;
        // The block copies without a bitmap have source coordinates and one unused word before the
        // target, and the stretching ones also a source size. The target is 80 x 80 at (10, 10) in
        // the three layouts, which leaves (5, 5) untouched.
        switch (c.function) {
        case kPatBlt: builder.add(kPatBlt, {low, high, 80, 80, 10, 10}); break;
        case kBitBlt:
        case kDibBitBlt: builder.add(c.function, {low, high, 0, 0, 0, 80, 80, 10, 10}); break;
        default: builder.add(c.function, {low, high, 0, 0, 0, 0, 0, 80, 80, 10, 10}); break;
        }
        const QImage image = render100(builder);
        EXPECT_EQ(pixel(image, 50, 50), c.expected) << std::hex << c.function << " " << c.rop;
        EXPECT_EQ(pixel(image, 5, 5), kWhite) << std::hex << c.function;
    }
    // Whiteness over black.
    const QImage white = render100(redCanvas()
                                       .add(kPatBlt, {0x0042, 0x0000, 100, 100, 0, 0})
                                       .add(kPatBlt, {0x0062, 0x00FF, 50, 50, 0, 0}));
    // The first block blackens the page and the second whitens its upper left quarter, so white
    // here was painted and is not just bare page.
    EXPECT_EQ(pixel(white, 25, 25), kWhite);
    EXPECT_EQ(pixel(white, 75, 75), kBlack);
}

// A 2 x 2 bitmap: blue, white on top; red, green below.
QByteArray quadrantDib(bool topDown)
{
    // A row of two pixels is 6 bytes padded to 8, so the bitmap is 40 + 16 = 56 bytes long. With
    // four different colours a flip or a swap of columns shows up in the probes.
    return testing::makeDib({{qRgb(0, 0, 255), qRgb(255, 255, 255)}, {qRgb(255, 0, 0), qRgb(0, 255, 0)}}, 24, topDown);
}

// Packs words low byte first, as the builder does, and puts raw bytes such as text or a bitmap
// behind them. Negative words come out in two's complement: -20 is stored as EC FF.
QByteArray withWords(std::initializer_list<qint32> words, const QByteArray &tail)
{
    QByteArray bytes;
    for (const qint32 word : words) {
        bytes.append(char(word & 0xFF));
        bytes.append(char((word >> 8) & 0xFF));
    }
    return bytes + tail;
}

TEST(MetafileBitmaps, BitmapRecordsDrawTheBitmapUpright)
{
    constexpr qint32 kCopyLow = 0x0020;
    constexpr qint32 kCopyHigh = 0x00CC;
    struct Case {
        const char *name;
        quint16 function;
        std::initializer_list<qint32> words;
        bool topDown;
    };
    // StretchDIB stores the operation, a colour usage word, the source height, width, y and x, and
    // then the same four for the target. DIBStretchBlt has no usage word. SetDIBitsToDevice has no
    // operation and starts with usage, number of scan lines and first scan line. Both row orders
    // are expected to give the same upright picture.
    const Case cases[] = {
        {"StretchDIB", kStretchDib, {kCopyLow, kCopyHigh, 0, 2, 2, 0, 0, 100, 100, 0, 0}, false},
        {"StretchDIB top-down", kStretchDib, {kCopyLow, kCopyHigh, 0, 2, 2, 0, 0, 100, 100, 0, 0}, true},
        {"DIBStretchBlt", kDibStretchBlt, {kCopyLow, kCopyHigh, 2, 2, 0, 0, 100, 100, 0, 0}, false},
        // Unstretched: one bitmap pixel per picture pixel, 2 x 2 at (49, 49).
        {"DIBBitBlt", kDibBitBlt, {kCopyLow, kCopyHigh, 0, 0, 2, 2, 49, 49}, false},
        {"SetDIBitsToDevice", kSetDibToDev, {0, 2, 0, 0, 0, 2, 2, 49, 49}, true},
    };
    for (const Case &c : cases) {
        const QImage image = render100(MetafileBuilder().add(c.function, withWords(c.words, quadrantDib(c.topDown))));
        const bool stretched = c.function != kDibBitBlt && c.function != kSetDibToDev;
        // Stretched, a bitmap pixel covers a 50 x 50 quarter, probed near its centre at 25 and 75.
        // Unstretched, the four pixels are those at 49 and 50.
        const int low = stretched ? 25 : 49;
        const int high = stretched ? 75 : 50;
        EXPECT_EQ(pixel(image, low, low), kBlue) << c.name;
        EXPECT_EQ(pixel(image, high, low), kWhite) << c.name;
        EXPECT_EQ(pixel(image, low, high), kRed) << c.name;
        EXPECT_EQ(pixel(image, high, high), kGreen) << c.name;
    }
}

TEST(MetafileBitmaps, MirroredTargetAndSourceRectangles)
{
    // A negative destination width mirrors; the source's lower-left 1 x 1
    // of a bottom-up bitmap is its red pixel.
    const QImage mirrored = render100(MetafileBuilder().add(
        kStretchDib, withWords({0x0020, 0x00CC, 0, 2, 2, 0, 0, 100, -100, 0, 100}, quadrantDib(false))));
    // The target starts at x = 100 and runs 100 to the left, so the columns trade places: white
    // moves to the upper left and red to the lower right.
    EXPECT_EQ(pixel(mirrored, 25, 25), kWhite);
    EXPECT_EQ(pixel(mirrored, 75, 75), kRed);

    const QImage corner = render100(MetafileBuilder().add(
        kStretchDib, withWords({0x0020, 0x00CC, 0, 1, 1, 0, 0, 100, 100, 0, 0}, quadrantDib(false))));
    // Red in opposite corners shows that the single source pixel was stretched over the whole
    // target. A reader that counted source rows from the top would give blue.
    EXPECT_EQ(pixel(corner, 10, 10), kRed);
    EXPECT_EQ(pixel(corner, 90, 90), kRed);
}

TEST(MetafileBitmaps, PatternBrushFromBitmapFills)
{
    const QByteArray dib = testing::makeDib({{qRgb(0, 0, 255), qRgb(0, 0, 255)}, {qRgb(0, 0, 255), qRgb(0, 0, 255)}}, 8, false);
    MetafileBuilder builder;
    // The two words before the bitmap are the brush style, 5 for a device-independent pattern, and
    // the colour usage. At 8 bits a table of 256 colours sits between header and pixels, so blue
    // appears only if the table is skipped and looked up correctly.
    builder.nullPen().add(kDibCreatePatternBrush, withWords({5, 0}, dib)).select(0).select(1).rectangle(0, 0, 100, 100);
    EXPECT_EQ(pixel(render100(builder), 50, 50), kBlue);
}

// The bitmap's colour table as its header gives it runs past the bytes of
// the record: the bitmap is refused, and nothing past its bytes is read.
TEST(MetafileBitmaps, APaletteRunningPastItsBytesIsRefused)
{
    // Bytes 32 to 35 of the info header hold the number of colours used, which the builder leaves
    // at zero. The bitmap is taken by value, so the caller's copy stays as it was.
    const auto withColorsUsed = [](QByteArray dib, quint32 colors) {
        for (int i = 0; i < 4; ++i)
            dib[32 + i] = char((colors >> (8 * i)) & 0xFF);
        return dib;
    };
    const QByteArray eightBits = testing::makeDib({{qRgb(0, 0, 255), qRgb(0, 255, 0)}}, 8, false);
    // A core header: 8 bits and three bytes a colour, 768 bytes that are not there.
    const QByteArray core("\x0c\0\0\0\x02\0\x02\0\x01\0\x08\0" "\0\0\xff\0\xff\0\0\0\0\0\0\0", 24);
    // The 24-bit bitmap has 56 bytes and claims 56 / 4 = 14 colours, so its table would end at 40
    // + 56 = 96. The 8-bit one has 40 + 1024 + 4 = 1068 bytes, and 260 colours would end at 40 +
    // 1040 = 1080, just past them.
    const struct {
        const char *what;
        QByteArray dib;
    } cases[] = {
        {"24 bits with a table longer than the bitmap", withColorsUsed(quadrantDib(false), quint32(quadrantDib(false).size() / 4))},
        {"256 colours, 2 there", eightBits.left(40 + 8)},
        {"more colours used than there are", withColorsUsed(eightBits, 260)},
        {"core header", core},
    };
    for (const auto &c : cases) {
        EXPECT_FALSE(readDibInfo(c.dib).has_value()) << c.what;
        // The red rectangle is drawn before the bitmap, so a refused bitmap leaves it showing, and
        // a pixel drawn from the bad data would cover it.
        const QImage image = render100(redCanvas().rectangle(0, 0, 100, 100).add(
            kStretchDib, withWords({0x20, 0xCC, 0, 2, 2, 0, 0, 100, 100, 0, 0}, c.dib)));
        EXPECT_EQ(pixel(image, 25, 25), kRed) << c.what;
        EXPECT_EQ(pixel(image, 75, 75), kRed) << c.what;
    }
}

TEST(MetafileText, AlignmentPlacesTextAroundItsReferencePoint)
{
    struct Case {
        quint16 align;
        bool right;   // ink right of x = 50, else left
        bool below;   // ink below y = 50, else above
        bool centred; // ink on both sides of x = 50
    };
    // The values are bit fields: 2 is right and 6 is centre across, 8 is bottom and 0x18 baseline
    // down. Left and top are zero. The capital M has no part below the baseline, so its ink stays
    // above the point there too.
    const Case cases[] = {
        {0x0000, true, true, false},  // left, top
        {0x0002, false, true, false}, // right, top
        {0x0006, false, true, true},  // centre, top
        {0x0008, true, false, false}, // left, bottom
        {0x0018, true, false, false}, // left, baseline
    };
    for (const Case &c : cases) {
        MetafileBuilder builder;
        // The font words start with the height, where a negative value asks for the size of the
        // characters themselves, and 400 is the normal weight. The face name follows the nine
        // words and ends in a zero, which makes it 12 bytes.
        builder.add(kCreateFontIndirect, withWords({-20, 0, 0, 0, 400, 0, 0, 0, 0}, QByteArray("DejaVu Sans\0", 12)));
        builder.select(0).add(kSetTextAlign, {c.align}).add(kSetBkMode, {1});
        // A text record is the byte count, the characters padded to whole words, and then y and x.
        // Four letters need no padding.
        builder.add(kTextOut, withWords({4}, QByteArray("MMMM") + withWords({50, 50}, {})));
        const QRect ink = inkBounds(render100(builder));
        ASSERT_FALSE(ink.isEmpty()) << c.align;
        if (c.centred) {
            EXPECT_LT(ink.left(), 45) << c.align;
            EXPECT_GT(ink.right(), 55) << c.align;
        } else if (c.right) {
            // The limits of 49 and 51 leave a pixel for smoothed edges on either side of the
            // reference point.
            EXPECT_GE(ink.left(), 49) << c.align;
        } else {
            EXPECT_LE(ink.right(), 51) << c.align;
        }
        if (c.below) {
            EXPECT_GE(ink.top(), 49) << c.align;
        } else {
            EXPECT_LE(ink.bottom(), 51) << c.align;
        }
    }
}

TEST(MetafileText, ExtendedTextOutOptionsAndAdvances)
{
    const QByteArray font = withWords({-30, 0, 0, 0, 400, 0, 0, 0, 0}, QByteArray("DejaVu Sans\0", 12));
    // The head is y, x, the character count and the options, followed by left, top, right and
    // bottom when an option needs the rectangle. Characters and then their advances make up the
    // tail.
    const auto text = [&](std::initializer_list<qint32> head, const QByteArray &tail) {
        MetafileBuilder builder;
        builder.add(kCreateFontIndirect, font).select(0).add(kSetBkMode, {1});
        builder.add(kSetBkColor, {colorLow(kGreen), colorHigh(kGreen)});
        return render100(builder.add(kExtTextOut, withWords(head, tail)));
    };

    // Opaque: the rectangle takes the background colour even without text.
    const QImage opaque = text({80, 10, 0, 2, 10, 10, 90, 90}, {});
    EXPECT_EQ(pixel(opaque, 50, 50), kGreen);
    EXPECT_EQ(pixel(opaque, 5, 5), kWhite);

    // Clipped: text is cut at the rectangle.
    const QImage clipped = text({10, 10, 4, 4, 10, 10, 30, 30}, "MMMM");
    const QRect clippedInk = inkBounds(clipped);
    ASSERT_FALSE(clippedInk.isEmpty());
    // Four letters of this size from x = 10 would reach well past 30 if the clip were ignored.
    EXPECT_LE(clippedInk.right(), 30);
    EXPECT_LE(clippedInk.bottom(), 30);

    // Advances spread the characters out.
    const QImage spread = text({10, 5, 2, 0}, QByteArray("II") + withWords({80, 0}, {}));
    const QRect spreadInk = inkBounds(spread);
    // The first advance of 80 starts the second letter 80 pixels after the first. The same text
    // without advances has to stay under 40, so the width comes from the advances and not from the
    // font.
    EXPECT_GT(spreadInk.width(), 75);
    const QImage tight = text({10, 5, 2, 0}, "II");
    EXPECT_LT(inkBounds(tight).width(), 40);
}

TEST(MetafileText, UpdateCurrentPositionIgnoresTheRecordsPoint)
{
    MetafileBuilder builder;
    builder.add(kCreateFontIndirect, withWords({-20, 0, 0, 0, 400, 0, 0, 0, 0}, QByteArray("DejaVu Sans\0", 12)));
    // Alignment 1 makes text start at the current position and move it on, so the position set
    // here has to replace the point (80, 80) in both text records.
    builder.select(0).add(kSetTextAlign, {1}).add(kMoveTo, {5, 5});
    // The count is 1 but the character takes a whole word, so a zero byte stands between it and
    // the coordinates.
    builder.add(kTextOut, withWords({1}, QByteArray("M\0", 2) + withWords({80, 80}, {})));
    builder.add(kTextOut, withWords({1}, QByteArray("M\0", 2) + withWords({80, 80}, {})));
    const QRect ink = inkBounds(render100(builder));
    ASSERT_FALSE(ink.isEmpty());
    // Text drawn at the record's own point would start at y = 80 and break this limit.
    EXPECT_LT(ink.bottom(), 40);
    EXPECT_LT(ink.left(), 20);
    EXPECT_GT(ink.width(), 20); // the second M follows the first
}

TEST(MetafileText, AnsiTextIsWindows1252)
{
    struct Case {
        QByteArray bytes;
        QString text;
    };
    // Codes 0x80 to 0x9F are where Windows-1252 differs from Latin-1: 0x80 is U+20AC, while 0xE9
    // keeps its value. The page assigns nothing to 0x81 and 0x8D, which are expected to come
    // through as the code points of the same number.
    const Case cases[] = {
        {"Abc", "Abc"},
        {"\x80", QString(QChar(0x20AC))},
        {"\x93quoted\x94", QString(QChar(0x201C)) + "quoted" + QChar(0x201D)},
        {"\x9F\xE9\xFF", QString(QChar(0x0178)) + QChar(0x00E9) + QChar(0x00FF)},
        {"\x81\x8D", QString(QChar(0x0081)) + QChar(0x008D)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(decodeText(c.bytes, 0), c.text) << c.bytes.toHex().toStdString();
}

// Whatever the records say, rendering ends with an image of the header's
// size and without touching memory it should not.
TEST(MetafileSafety, HostileRecordsAreSkipped)
{
    // The entries claim more than they hold or give values that cannot be computed with: 30000
    // points with one present, negative counts, zero denominators and extents, slots that do not
    // exist, and a bitmap 15335520 pixels wide with 16 bytes of header. Some functions are unknown
    // or have no parameters.
    const std::pair<quint16, QByteArray> cases[] = {
        {kPolygon, withWords({30000, 1, 2}, {})},
        {kPolygon, withWords({-5, 1, 2}, {})},
        {kPolyPolygon, withWords({3, 65535, 65535, 65535, 1, 2}, {})},
        {kPolyPolygon, withWords({65535}, {})},
        {kTextOut, withWords({30000}, "abc")},
        {kTextOut, withWords({-1, 0, 0}, {})},
        {kExtTextOut, withWords({0, 0, 32767, 6}, {})},
        {kStretchDib, withWords({0x20, 0xCC, 0, 2, 2, 0, 0, 100, 100, 0, 0}, QByteArray(12, '\xFF'))},
        {kStretchDib, withWords({0x20, 0xCC, 0, 2, 2, 0, 0, 100, 100, 0, 0, 40, 0, 0x60, 0xEA, 0x60, 0xEA, 1, 32}, {})},
        {kDibCreatePatternBrush, withWords({5, 0, 40, 0, 1, 0, 1, 0, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFFFF, 0xFFFF}, {})},
        {kSelectObject, withWords({65535}, {})},
        {kDeleteObject, withWords({65535}, {})},
        {kRestoreDc, withWords({-32768}, {})},
        {kScaleWindowExt, withWords({0, 0, 0, 0}, {})},
        {kScaleViewportExt, withWords({1, 32767, 1, 32767}, {})},
        {kSetWindowExt, withWords({0, 0}, {})},
        {kEscape, withWords({15, 4, 1, 2}, {})},
        {kCreateRegion, withWords({1}, {})},
        {kArc, withWords({0, 0, 0, 0, 0, 0, 0, 0}, {})},
        {kSetTextAlign, {}},
        {0x7777, withWords({1, 2, 3}, {})},
    };
    for (const auto &[function, params] : cases) {
        MetafileBuilder builder = redCanvas();
        // The record goes in twice, so the second one meets the state the first left behind.
        // Scaling the viewport of 100 by 32767 two times gives about 107 billion, more than 32
        // bits can hold.
        builder.add(function, params).add(function, params).rectangle(0, 0, 100, 100);
        const QImage image = render100(builder);
        // The colour is not checked, since a record that changes the mapping may rightly move the
        // rectangle out of view.
        EXPECT_EQ(image.size(), QSize(100, 100)) << std::hex << function;
    }
}

TEST(MetafileSafety, EveryTruncationDrawsWhatItCan)
{
    MetafileBuilder builder = redCanvas();
    builder.add(kCreateFontIndirect, withWords({-20, 0, 0, 0, 400, 0, 0, 0, 0}, QByteArray("DejaVu Sans\0", 12)));
    // The font is the third object and so sits in slot 2. Three letters are padded to four bytes
    // so that the advances start on a whole word.
    builder.select(2).add(kExtTextOut, withWords({10, 10, 3, 6, 0, 0, 50, 50}, QByteArray("abc\0", 4) + withWords({5, 5, 5}, {})));
    builder.add(kPolyPolygon, {2, 3, 3, 0, 0, 50, 0, 0, 50, 60, 60, 90, 60, 60, 90});
    builder.add(kStretchDib, withWords({0x20, 0xCC, 0, 2, 2, 0, 0, 100, 100, 0, 0}, quadrantDib(false)));
    const QByteArray full = builder.placeable(100, 100);
    // Cutting at each length, zero and the full size included, puts the end inside headers, sizes,
    // counts, text, point lists and bitmap rows in turn.
    for (qsizetype length = 0; length <= full.size(); ++length) {
        const QImage image = renderMetafile(full.left(length));
        // A cut within the headers may leave nothing to take a size from, so a null image is
        // accepted. Once there is an image, its size has to be that of the placeable header,
        // however few records follow.
        if (!image.isNull()) {
            EXPECT_EQ(image.size(), QSize(100, 100)) << length;
        }
    }
}

TEST(MetafileSafety, PlaybackStopsAfterTheRecordLimit)
{
    QByteArray bytes;
    // The smallest possible record: a size of three words and the function number, with no
    // parameters.
    const QByteArray saveDc("\x03\x00\x00\x00\x1E\x00", 6);
    for (int i = 0; i < RecordCursor::kMaxRecords + 10; ++i)
        bytes += saveDc;
    // The cursor starts at offset 0 because the bytes are bare records without a file header. Ten
    // more records than the limit are present, so reaching the end of the data would give a higher
    // count than the one expected.
    RecordCursor cursor(bytes, 0);
    int count = 0;
    while (cursor.next())
        ++count;
    EXPECT_EQ(count, RecordCursor::kMaxRecords);
}

} // namespace
} // namespace pelkora
