#include "BenchFiles.h"
#include "EventLoopStall.h"
#include "PreviewPanes.h"
#include "browser/FileViewer.h"
#include "browser/PreviewText.h"
#include "picture/PictureDecoder.h"
#include "platform/linux/PosixFiles.h"
#include "platform/linux/RegularFileReader.h"
#include "ui/PictureBox.h"

#include <benchmark/benchmark.h>

#include <QPlainTextEdit>

#include <atomic>

// How long the window's event loop stands still while the preview of a
// 1 GiB sparse file of zero bytes is chosen: a 1 ms timer records how late
// it fires. "InPlace" reads on the window's thread, as the preview once did;
// the others go through the FileViewer and its reading thread.
namespace {

// The real reader, saying when every file it opened is closed again.
class WatchedReader final : public pelkora::FileReader {
public:
    std::unique_ptr<pelkora::OpenFile> open(const QByteArray &path) override
    {
        ++open_;
        auto file = real_.open(path);
        if (!file) {
            --open_;
            return nullptr;
        }
        return std::make_unique<Watched>(open_, std::move(file));
    }
    bool idle() const { return open_ == 0; }

private:
    class Watched final : public pelkora::OpenFile {
    public:
        Watched(std::atomic<int> &open, std::unique_ptr<pelkora::OpenFile> file) : open_(open), file_(std::move(file)) {}
        ~Watched() override { --open_; }
        qint64 read(char *data, qint64 size) override { return file_->read(data, size); }

    private:
        std::atomic<int> &open_;
        std::unique_ptr<pelkora::OpenFile> file_;
    };

    std::atomic<int> open_ = 0;
    pelkora::RegularFileReader real_;
};

using Pane = pelkora::bench::PreviewPanes;

void BM_StallReadingInPlace(benchmark::State &state)
{
    static const QByteArray path = pelkora::bench::gibFile("in-place.txt", false);
    const bool filter = state.range(0) != 0;
    Pane pane;
    pelkora::bench::reportStall(
        state,
        [&] {
            pelkora::RegularFile file = pelkora::RegularFile::open(path);
            const auto text = pelkora::gatherPreviewText(
                [&file](char *data, qint64 size) { return file.read(data, size); }, filter);
            pane.scrolling.setPlainText(pelkora::previewDisplayText(text.value_or(QByteArray())));
        },
        [] { return true; });
}
BENCHMARK(BM_StallReadingInPlace)->Arg(0)->Arg(1)->ArgName("filter")->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_StallReadingInBackground(benchmark::State &state)
{
    static const QByteArray path = pelkora::bench::gibFile("background.txt", false);
    const bool filter = state.range(0) != 0;
    Pane pane;
    WatchedReader reader;
    pelkora::FileViewer viewer(pane.pane, reader);
    pelkora::bench::reportStall(
        state, [&] { viewer.showText(path, true, filter); }, [&] { return reader.idle(); });
}
BENCHMARK(BM_StallReadingInBackground)->Arg(0)->Arg(1)->ArgName("filter")->Iterations(20)->Unit(benchmark::kMillisecond);

// A picture reads up to its own limit, far more than text.
void BM_StallPictureInPlace(benchmark::State &state)
{
    static const QByteArray path = pelkora::bench::gibFile("in-place.bmp", false);
    Pane pane;
    pelkora::bench::reportStall(
        state,
        [&] {
            QByteArray bytes;
            pelkora::RegularFile file = pelkora::RegularFile::open(path);
            file.readAll(bytes, pelkora::kMaxPictureFileBytes);
            pane.picture.setPicture(pelkora::decodePicture(bytes, pelkora::PictureFormat::Bitmap));
        },
        [] { return true; });
}
BENCHMARK(BM_StallPictureInPlace)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_StallPictureInBackground(benchmark::State &state)
{
    static const QByteArray path = pelkora::bench::gibFile("background.bmp", false);
    Pane pane;
    WatchedReader reader;
    pelkora::FileViewer viewer(pane.pane, reader);
    pelkora::bench::reportStall(
        state, [&] { viewer.showPicture(path); }, [&] { return reader.idle(); });
}
BENCHMARK(BM_StallPictureInBackground)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
