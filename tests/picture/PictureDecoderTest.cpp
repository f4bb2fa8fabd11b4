/*
 * Tests decodePicture() on bitmap and icon files built in memory, so no sample files are needed.
 * Bitmaps come from the shared builder and icons from makeIcon(), which assembles the directory
 * and images byte by byte. Results are compared pixel by pixel, or must be a null image when the
 * headers claim an absurd size.
 */
#include "picture/PictureDecoder.h"
#include "picture/wmf/DibBuilder.h"

#include <gtest/gtest.h>

namespace pelkora {
namespace {

using testing::PixelRows;

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
// Red and blue parts differ in each of these three colours, so a decoder that swapped the channels
// would fail.
const QRgb kRed = qRgb(200, 10, 10);
const QRgb kBlue = qRgb(10, 20, 220);
const QRgb kGreen = qRgb(10, 180, 40);

// Writes the lowest byte first, as these formats require: 0x1234 in two bytes becomes 34 12.
void appendLe(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

void expectPixels(const QImage &image, const PixelRows &rows, const std::string &what)
{
    // Fatal, so that no pixel outside the image is read below. At least one row is required, as
    // the width is taken from the first.
    ASSERT_EQ(image.size(), QSize(int(rows.front().size()), int(rows.size()))) << what;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // The masks drop the alpha byte, so only the colour counts.
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            EXPECT_EQ(image.pixel(int(x), int(y)) & 0xFFFFFF, rows[y][x] & 0xFFFFFF) << what << " at " << x << "," << y;
    }
}

TEST(PictureDecoder, BitmapsOfEveryDepthAndRowOrderDecode)
{
    // Three columns, so rows need padding at every depth.
    const PixelRows twoColours = {{kBlack, kWhite, kWhite}, {kWhite, kBlack, kBlack}};
    const PixelRows fourColours = {{kRed, kBlue, kGreen}, {kWhite, kRed, kBlue}};
    struct Case {
        int bitCount;
        const PixelRows *rows;
    };
    const Case cases[] = {{1, &twoColours}, {4, &fourColours}, {8, &fourColours}, {24, &fourColours}, {32, &fourColours}};
    for (const Case &c : cases) {
        // Both row orders must give the same upright picture.
        for (const bool topDown : {false, true}) {
            const std::string what = std::to_string(c.bitCount) + (topDown ? " bit top-down" : " bit bottom-up");
            expectPixels(decodePicture(testing::makeBmpFile(*c.rows, c.bitCount, topDown), PictureFormat::Bitmap),
                         *c.rows, what);
        }
    }
}

// An icon directory with one 32-bit image per entry, each a square of one
// colour with an empty transparency mask.
QByteArray makeIcon(const std::vector<std::pair<int, QRgb>> &images)
{
    QByteArray directory;
    appendLe(directory, 0, 2);
    appendLe(directory, 1, 2);
    appendLe(directory, quint32(images.size()), 2);
    QByteArray data;
    // Image data starts after the 6-byte header and one 16-byte entry per image: 54 for three
    // images.
    const quint32 firstImage = 6 + 16 * quint32(images.size());
    for (const auto &[side, colour] : images) {
        const PixelRows rows(std::size_t(side), std::vector<QRgb>(std::size_t(side), colour | 0xFF000000));
        QByteArray dib = testing::makeDib(rows, 32, false);
        // Icons store twice the height: the colour rows, then the mask.
        dib[8] = char((side * 2) & 0xFF);
        dib[9] = char((side * 2) >> 8);
        for (int row = 0; row < side; ++row) {
            // The mask has one bit per pixel, with rows padded to 4 bytes: 24 pixels take 4 bytes,
            // 33 would take 8.
            for (int i = 0; i < (side + 31) / 32 * 4; ++i)
                dib.append('\0');
        }
        // Sets every fourth byte after the 40-byte header to full opacity, stopping before the
        // mask.
        for (qsizetype i = 40; i < dib.size() && i < 40 + qsizetype(side) * side * 4; i += 4)
            dib[i + 3] = char(0xFF);
        directory.append(char(side));
        directory.append(char(side));
        appendLe(directory, 0, 2);
        appendLe(directory, 1, 2);
        appendLe(directory, 32, 2);
        appendLe(directory, quint32(dib.size()), 4);
        // Offsets count from the start of the file, so this must be worked out before the image is
        // added to data. A 24-pixel image takes 40 + 2304 + 96 = 2440 bytes, which puts the next
        // at 2494.
        appendLe(directory, firstImage + quint32(data.size()), 4);
        data += dib;
    }
    return directory + data;
}

// The largest image is in the middle, so taking simply the first or last one would fail.
TEST(PictureDecoder, IconShowsItsLargestImage)
{
    const QImage image = decodePicture(makeIcon({{24, kGreen}, {32, kBlue}, {16, kRed}}), PictureFormat::Icon);
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(image.pixel(16, 16) & 0xFFFFFF, kBlue & 0xFFFFFF);
}

TEST(PictureDecoder, BitmapClaimingAGiantSizeIsRefused)
{
    // 60000 x 60000 at 32 bits would be 13 GiB; only the headers are there.
    QByteArray bitmap = testing::makeBmpFile({{kRed}}, 32, false);
    // Keeps the 14-byte file header and the 40-byte information header, and drops the pixels.
    bitmap = bitmap.left(14 + 40);
    // Width and height are 32-bit fields at these offsets. Their upper bytes are already zero from
    // the one-pixel bitmap, so writing the low two, 60 and EA in hexadecimal, gives 60000.
    for (const int offset : {18, 22}) {
        bitmap[offset] = char(60000 & 0xFF);
        bitmap[offset + 1] = char(60000 >> 8);
    }
    EXPECT_TRUE(decodePicture(bitmap, PictureFormat::Bitmap).isNull());
}

} // namespace
} // namespace pelkora
