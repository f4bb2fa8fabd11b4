#include "picture/PictureDecoder.h"
#include "support/Eventually.h"
#include "support/ProgramFixture.h"
#include "support/ReadWaits.h"
#include "ui/PictureBox.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QTimer>

namespace pelkora {
namespace {

constexpr qint64 kGiB = 1024LL * 1024 * 1024;

// The preview reads through the fake reader, which can hold a file back as a
// hung mount does.
class BackgroundPreviewUiTest : public testing::ProgramFixture {
protected:
    void makeTree() override
    {
        tree.file("letter.txt", "Dear Ada,\n");
        tree.file("slow.txt", "at last\n");
        tree.file("hung.txt", "never shown\n");
        tree.file("hung.bmp", "BM never decoded");
        // Sparse files of zero bytes: the filter drops every byte, and no line ends.
        for (const char *name : {"zeros.txt", "zeros.bmp"}) {
            QFile file(QFile::decodeName(tree.file(name)));
            EXPECT_TRUE(file.resize(kGiB));
        }
    }

    void TearDown() override
    {
        // Let every reading thread end before the fakes go.
        fakes.fileReader.release();
        ASSERT_TRUE(testing::eventually([&] { return fakes.fileReader.unfinished() == 0; }));
    }

    QString shownText() { return main().txtDisplay3->toPlainText(); }

    // Waits until the reader has seen count opens, so a held one is truly held.
    void waitForOpens(int count) { ASSERT_TRUE(testing::eventually([&] { return fakes.fileReader.opensSeen() == count; })); }

    // Clicks a file and waits until its read has begun and every read has ended.
    void clickAndWaitForItsRead(const QByteArray &name)
    {
        const int opens = fakes.fileReader.opensSeen();
        clickFile(name);
        ASSERT_TRUE(testing::eventually([&] { return fakes.fileReader.opensSeen() > opens; }));
        ASSERT_TRUE(testing::eventually([&] { return fakes.fileReader.unfinished() == 0; }));
    }

    testing::ProgramReadWaits programWaits;
};

TEST_F(BackgroundPreviewUiTest, EveryPreviewReadsABoundedAmount)
{
    struct Case {
        const char *file;
        bool filter;
        qint64 mostBytes;
    };
    const Case cases[] = {
        {"zeros.txt", false, 4 * 1024 * 1024},
        {"zeros.txt", true, 4 * 1024 * 1024},
        {"zeros.bmp", false, kMaxPictureFileBytes + 1},
    };
    for (const Case &c : cases) {
        main().chkHighBitFilter->setChecked(c.filter);
        clickAndWaitForItsRead("letter.txt");
        fakes.fileReader.resetBytesRead();

        clickAndWaitForItsRead(c.file);
        EXPECT_GT(fakes.fileReader.bytesRead(), 0) << c.file;
        EXPECT_LE(fakes.fileReader.bytesRead(), c.mostBytes) << c.file << " filter " << c.filter;
        EXPECT_EQ(shownText(), QString()) << c.file;
    }
    EXPECT_TRUE(main().picDisplay->picture().isNull());
}

TEST_F(BackgroundPreviewUiTest, ASlowFileShowsWhenItsReadEnds)
{
    fakes.fileReader.block("slow");
    clickFile("letter.txt");
    ASSERT_EQ(shownText(), QStringLiteral("Dear Ada,\n"));
    clickFile("slow.txt");
    waitForOpens(2);
    // Another file's text never stands in for it.
    EXPECT_EQ(shownText(), QString());
    EXPECT_TRUE(main().txtDisplay3->isVisible());

    fakes.fileReader.release();
    ASSERT_TRUE(testing::eventually([&] { return shownText() == QStringLiteral("at last\n"); }));
}

TEST_F(BackgroundPreviewUiTest, AHungFileSystemLeavesTheWindowRunning)
{
    fakes.fileReader.block("hung");
    clickFile("letter.txt");
    clickFile("hung.txt");
    waitForOpens(2);
    EXPECT_EQ(state().currentFilePath, tree.path("hung.txt"));
    EXPECT_EQ(shownText(), QString());

    // The event loop goes on: a timer fires, and other files show.
    bool fired = false;
    QTimer::singleShot(10, main().fleCurrent, [&fired] { fired = true; });
    ASSERT_TRUE(testing::eventually([&] { return fired; }));
    clickFile("hung.bmp");
    waitForOpens(3);
    EXPECT_TRUE(main().picDisplay->isVisible());
    EXPECT_TRUE(main().picDisplay->picture().isNull());
    // The wait for a read in place went to the hung one: this shows from the event loop.
    clickFile("letter.txt");
    EXPECT_FALSE(main().picDisplay->isVisible());
    ASSERT_TRUE(testing::eventually([&] { return shownText() == QStringLiteral("Dear Ada,\n"); }));

    // The held reads end at last, but too late to be shown.
    fakes.fileReader.release();
    ASSERT_TRUE(testing::eventually([&] { return fakes.fileReader.unfinished() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownText(), QStringLiteral("Dear Ada,\n"));
    EXPECT_FALSE(main().picDisplay->isVisible());
}

TEST_F(BackgroundPreviewUiTest, ClosingDoesNotWaitForAHungRead)
{
    fakes.fileReader.block("hung");
    clickFile("hung.txt");
    waitForOpens(1);
    // Were the reading thread joined, this would never return.
    program.reset();
    EXPECT_EQ(fakes.fileReader.unfinished(), 1);
}

} // namespace
} // namespace pelkora
