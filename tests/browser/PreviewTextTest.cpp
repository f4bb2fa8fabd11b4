/*
 * These tests follow a file preview from raw bytes to the text on screen. A ByteReader hands bytes
 * to gatherPreviewText, which returns whole lines ending in CR LF or no value after a read error,
 * and previewDisplayText turns that result into a QString with LF breaks. The readers here are
 * lambdas over fixed bytes, generated bytes or an open RegularFile, and counted wraps one of them
 * to measure how much was read. The later tests use that count to show that reading stops even
 * when the input is huge or the filter drops nearly all of it.
 */
#include "browser/FileViewer.h"
#include "browser/PreviewText.h"
#include "platform/linux/PosixFiles.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace pelkora {
namespace {

// What one preview may read, written out: the limit is checked by its number.
constexpr qint64 kFourMiB = 4 * 1024 * 1024;

// A reader over fixed bytes, handed out in small chunks to cross boundaries.
ByteReader readerOf(const QByteArray &bytes, qint64 chunk = 7)
{
    // The lambda is not mutable, so the offset lives behind a shared pointer. Copies of one reader
    // therefore advance the same offset instead of starting again.
    auto position = std::make_shared<qint64>(0);
    return [bytes, position, chunk](char *data, qint64 size) -> qint64 {
        // The remaining byte count is part of the minimum, so the end of the data gives 0. Ten
        // bytes with chunk 7 are handed out as 7, 3 and then 0.
        const qint64 n = std::min({size, chunk, qint64(bytes.size()) - *position});
        std::memcpy(data, bytes.constData() + *position, size_t(n));
        *position += n;
        return n;
    };
}

// A read error fails the expectation and yields "<error>", so the caller's own comparison fails
// too and an empty optional is not dereferenced.
QByteArray gather(const QByteArray &bytes, bool filter = false)
{
    const std::optional<QByteArray> text = gatherPreviewText(readerOf(bytes), filter);
    EXPECT_TRUE(text.has_value());
    return text.value_or("<error>");
}

struct LineCase {
    const char *what;
    QByteArray file;
    QByteArray shown;
};

class PreviewLinesTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(PreviewLinesTest, Gathers)
{
    EXPECT_EQ(gather(GetParam().file), GetParam().shown) << GetParam().what;
}

// A last line without a break gains one, but an empty file gains nothing. In "a\n\rb" the LF ends
// "a" and the CR ends an empty line, so only the order CR LF counts as a single break.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewLinesTest,
    ::testing::Values(LineCase{"empty file", "", ""},
                      LineCase{"last line without break", "one\r\ntwo", "one\r\ntwo\r\n"},
                      LineCase{"CR LF", "a\r\nb\r\n", "a\r\nb\r\n"},
                      LineCase{"LF alone ends a line", "a\nb\n", "a\r\nb\r\n"},
                      LineCase{"CR alone ends a line", "a\rb\r", "a\r\nb\r\n"},
                      LineCase{"LF CR is two breaks", "a\n\rb", "a\r\n\r\nb\r\n"},
                      LineCase{"empty lines stay", "\n\n", "\r\n\r\n"},
                      LineCase{"spaces at line ends stay", "a  \n", "a  \r\n"},
                      LineCase{"bytes pass unchanged", "t\tab\xe9\n", "t\tab\xe9\r\n"}));

// The input is already gathered text, so its breaks are CR LF, while the expected string has LF
// alone.
struct DecodeCase {
    const char *what;
    QByteArray gathered;
    QString shown;
};

class PreviewDecodingTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(PreviewDecodingTest, Decodes)
{
    EXPECT_EQ(previewDisplayText(GetParam().gathered), GetParam().shown) << GetParam().what;
}

// Some literals are split, as in "\x9f" "e", because a hex escape would otherwise take the
// following letter as another digit. In the last case C3 A9 is valid UTF-8 by itself, but E9
// before CR is not, so the pair is shown as two characters instead of one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewDecodingTest,
    ::testing::Values(DecodeCase{"ASCII", "plain\r\ntext\r\n", QStringLiteral("plain\ntext\n")},
                      DecodeCase{"valid UTF-8 stays UTF-8", "Gr\xc3\xbc\xc3\x9f" "e\r\n", QStringLiteral(u"Grüße\n")},
                      DecodeCase{"Latin-1", "Gr\xfc\xdf" "e aus K\xf6ln\r\n", QStringLiteral(u"Grüße aus Köln\n")},
                      DecodeCase{"Windows quotes, dash and euro", "\x93" "x\x94 \x96 \x80" "5\r\n",
                                 QStringLiteral(u"\u201cx\u201d \u2013 \u20ac5\n")},
                      DecodeCase{"codes the page leaves undefined", "\x81\x8d\x8f\x90\x9d\r\n",
                                 QStringLiteral(u"\u0081\u008d\u008f\u0090\u009d\n")},
                      DecodeCase{"one stray byte decodes the whole text as Windows-1252",
                                 "\xc3\xa9\r\n\xe9\r\n", QStringLiteral(u"\u00c3\u00a9\n\u00e9\n")}));

TEST(PreviewText, KeepsWholeLinesBelowTheBuffer)
{
    // 1,000 lines of 28 characters: 30 bytes each with CR LF, 999 fit.
    QByteArray file;
    // With chunks of 7 bytes, line breaks also fall across two reads: the fourth line has its CR
    // at offset 118 and its LF at 119, where a new chunk starts. Counting them as two breaks would
    // change the size below.
    for (int i = 0; i < 1000; ++i)
        file += QByteArray(28, 'x') + "\r\n";
    // All 1,000 lines would make 30,000 bytes, one more than the largest result accepted below, so
    // the last line is left out whole rather than cut.
    EXPECT_EQ(gather(file).size(), 999 * 30);

    // A first line longer than 29,997 characters does not fit at all.
    EXPECT_EQ(gather(QByteArray(29998, 'y')), "");
    EXPECT_EQ(gather(QByteArray(29997, 'y')).size(), 29999);

    // A 40,000-character line ends the reading; the lines before it show.
    EXPECT_EQ(gather("first\n" + QByteArray(40000, 'z') + "\nlast\n"), "first\r\n");
}

TEST(PreviewText, HighBitFilterDropsCharactersAndClosesUp)
{
    // Tab, E9 and 01 vanish without leaving a gap, while 7F stays. The line break passes the
    // filter and still ends the line.
    EXPECT_EQ(gather("a\tb\xe9" "c\x01\x7f\n", true), "abc\x7f\r\n");
    // Every code from 0 to 255, range by range.
    const struct {
        int first, last;
        bool kept;
    } ranges[] = {{0, 9, false}, {10, 10, true}, {11, 12, false}, {13, 13, true},
                  {14, 31, false}, {32, 127, true}, {128, 255, false}};
    // The code expected at the start of the following range. A gap or an overlap in the table
    // stops the test, and the final 256 shows that the table reaches the last code.
    int next = 0;
    for (const auto &range : ranges) {
        ASSERT_EQ(range.first, next);
        for (int code = range.first; code <= range.last; ++code)
            EXPECT_EQ(keptByHighBitFilter(static_cast<unsigned char>(code)), range.kept) << code;
        next = range.last + 1;
    }
    EXPECT_EQ(next, 256);
}

TEST(PreviewText, FilteredLineIsJudgedByItsFilteredLength)
{
    // 40,000 tabs and one letter filter down to a line that fits.
    const QByteArray line = QByteArray(40000, '\t') + "k";
    // The raw line has 40,001 bytes but only "k" is left after filtering. The length must be
    // judged after the filter, otherwise this line would end the reading as it does in the
    // unfiltered call.
    EXPECT_EQ(gather(line + "\nnext\n", true), "k\r\nnext\r\n");
    EXPECT_EQ(gather(line + "\nnext\n", false), "");
}

// The first call delivers a complete line and the second reports -1. The line already read must
// not be returned as if the file ended there; an end of file is 0, not -1.
TEST(PreviewText, ReadErrorGivesNothing)
{
    int calls = 0;
    const ByteReader failing = [&calls](char *data, qint64) -> qint64 {
        if (calls++ == 0) {
            std::memcpy(data, "ab\n", 3);
            return 3;
        }
        return -1;
    };
    EXPECT_FALSE(gatherPreviewText(failing, false).has_value());
}

TEST(PreviewText, ReadsBoundedAmountOfEndlessInput)
{
    // The two fills reach the end differently: 'x' makes one line that never finishes, while '\n'
    // makes empty lines that each add CR LF to the result.
    for (const char fill : {'x', '\n'}) {
        qint64 requested = 0;
        const ByteReader endless = [&requested, fill](char *data, qint64 size) -> qint64 {
            std::memset(data, fill, size_t(size));
            requested += size;
            return size;
        };
        const std::optional<QByteArray> text = gatherPreviewText(endless, false);
        ASSERT_TRUE(text.has_value());
        EXPECT_LT(text->size(), kDisplayBufferSize);
        // The reader fills each request completely, so the sum of the requested sizes is also the
        // amount read: at most 131,072 bytes.
        EXPECT_LE(requested, 2 * 64 * 1024) << "fill " << int(fill);
    }
}

// Counts the bytes a reader hands out.
ByteReader counted(ByteReader read, qint64 &total)
{
    // The total is held by reference, so the caller's variable must outlive the reader. A negative
    // result is passed on unchanged but adds nothing to the sum.
    return [read = std::move(read), &total](char *data, qint64 size) {
        const qint64 n = read(data, size);
        total += std::max<qint64>(n, 0);
        return n;
    };
}

TEST(PreviewText, ReadsNoMoreThanTheLimitWhenTheFilterDropsEverything)
{
    // A line, then 64 MiB of control bytes the filter drops, then a late line.
    const QByteArray file = "shown\n" + QByteArray(64 * 1024 * 1024, '\x01') + "\nlate\n";
    qint64 total = 0;
    // Chunks of 1 MiB keep the number of calls low. The limit has to count bytes read, not bytes
    // kept, because the filter keeps nothing of the long run and the display buffer would not
    // fill.
    const std::optional<QByteArray> text = gatherPreviewText(counted(readerOf(file, 1 << 20), total), true);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, "shown\r\n");
    EXPECT_EQ(total, kFourMiB);
}

TEST(PreviewText, SparseFileWithTheFilterOnReadsOnlyTheLimit)
{
    testing::TempTree tree;
    const QByteArray path = tree.file("sparse.bin");
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // Extending the file writes no data, so it takes up almost no disk space, yet it reads as ten
    // billion zero bytes. The filter drops code 0.
    ASSERT_EQ(::ftruncate(fd, 10LL * 1000 * 1000 * 1000), 0);
    ::close(fd);

    RegularFile file = RegularFile::open(path);
    ASSERT_TRUE(file.isOpen());
    qint64 total = 0;
    const std::optional<QByteArray> text =
        gatherPreviewText(counted([&file](char *data, qint64 size) { return file.read(data, size); }, total), true);
    ASSERT_TRUE(text.has_value());
    // Stopping at the limit inside a line whose characters were all dropped adds no empty line:
    // the result is "" and not CR LF.
    EXPECT_EQ(*text, "");
    EXPECT_EQ(total, kFourMiB);
}

// The contents differ from one machine and moment to the next, so the test checks that a result
// comes back and that it stays below the buffer size, not what it says.
TEST(RegularFile, KernelFilesReadWithoutBlockingAndWithinTheBuffer)
{
    // /proc files claim a size of 0 and some never end; the preview stops at its buffer.
    for (const char *path : {"/proc/self/status", "/proc/self/maps", "/proc/self/mountinfo"}) {
        RegularFile file = RegularFile::open(path);
        ASSERT_TRUE(file.isOpen()) << path;
        const auto text = gatherPreviewText([&file](char *data, qint64 size) { return file.read(data, size); }, false);
        ASSERT_TRUE(text.has_value()) << path;
        EXPECT_LT(text->size(), kDisplayBufferSize);
    }
}

} // namespace
} // namespace pelkora
