#include "PreviewPanes.h"
#include "browser/FileViewer.h"
#include "platform/linux/RegularFileReader.h"
#include "ui/PictureBox.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

// The memory a fast step through large bitmaps takes: 24 pictures of
// 4096 x 4095 pixels at 32 bits (64 MiB each, the largest the preview
// decodes), one every step_ms (33 ms: a held arrow key; 10 ms: faster than
// any key repeat) through the preview's own FileViewer. Counters: the
// resident peak during the sweep and what stays once the preview has moved
// on to a small text file, both against the resident size before.
namespace {

constexpr int kPictures = 24;
constexpr int kWidth = 4096;
constexpr int kHeight = 4095;

void putLittleEndian(QByteArray &out, qint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// A 32-bit bitmap of black pixels, sparse on disk.
QByteArray bigBitmap(const QByteArray &path)
{
    const qint64 pixelBytes = qint64(kWidth) * kHeight * 4;
    QByteArray header("BM");
    putLittleEndian(header, 54 + pixelBytes, 4);
    putLittleEndian(header, 0, 4);
    putLittleEndian(header, 54, 4);
    putLittleEndian(header, 40, 4);
    putLittleEndian(header, kWidth, 4);
    putLittleEndian(header, kHeight, 4);
    putLittleEndian(header, 1, 2);
    putLittleEndian(header, 32, 2);
    putLittleEndian(header, 0, 4);  // no compression
    putLittleEndian(header, pixelBytes, 4);
    putLittleEndian(header, 2835, 4);
    putLittleEndian(header, 2835, 4);
    putLittleEndian(header, 0, 4);
    putLittleEndian(header, 0, 4);
    const int fd = ::open(path.constData(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, header.constData(), size_t(header.size())) != header.size()
        || ::ftruncate(fd, 54 + pixelBytes) != 0)
        qFatal("cannot make %s", path.constData());
    ::close(fd);
    return path;
}

// A field of /proc/self/status, in KiB.
qint64 statusKib(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').front().toLongLong();
    }
    return -1;
}

double mib(qint64 kib)
{
    return double(kib) / 1024.0;
}

void runEventsFor(int ms)
{
    const QDeadlineTimer until(ms);
    while (!until.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// Runs the event loop until the resident size has not moved for a second.
qint64 settledRssKib()
{
    qint64 last = statusKib("VmRSS:");
    QDeadlineTimer quiet(1000);
    const QDeadlineTimer giveUp(60000);
    while (!quiet.hasExpired() && !giveUp.hasExpired()) {
        runEventsFor(50);
        const qint64 now = statusKib("VmRSS:");
        if (std::abs(now - last) > 1024) {
            last = now;
            quiet.setRemainingTime(1000);
        }
    }
    return last;
}

void BM_PictureSweepMemory(benchmark::State &state)
{
    static QTemporaryDir scratch;
    static const std::vector<QByteArray> pictures = [] {
        std::vector<QByteArray> paths;
        for (int i = 0; i < kPictures; ++i)
            paths.push_back(bigBitmap(QFile::encodeName(scratch.path()) + "/picture-" + QByteArray::number(i) + ".bmp"));
        return paths;
    }();
    static const QByteArray text = [] {
        const QByteArray path = QFile::encodeName(scratch.path()) + "/note.txt";
        QFile file(QFile::decodeName(path));
        if (!file.open(QIODevice::WriteOnly) || file.write("a small file\n") < 0)
            qFatal("cannot make %s", path.constData());
        return path;
    }();

    pelkora::bench::PreviewPanes panes;
    panes.picture.resize(800, 600);
    panes.picture.show();
    pelkora::RegularFileReader reader;
    pelkora::FileViewer viewer(panes.pane, reader);

    double peak = 0;
    double start = 0;
    double rest = 0;
    for (auto _ : state) {
        viewer.showText(text, true, false);
        start = mib(settledRssKib());
        // Resets VmHWM to the resident size now.
        QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
        if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
            state.SkipWithError("cannot reset the resident peak");
        clearRefs.close();
        for (const QByteArray &path : pictures) {
            viewer.showPicture(path);
            runEventsFor(int(state.range(0)));
        }
        runEventsFor(100);
        settledRssKib();
        peak = mib(statusKib("VmHWM:"));
        viewer.showText(text, true, false);
        rest = mib(settledRssKib());
    }
    state.counters["start_MiB"] = start;
    state.counters["peak_MiB"] = peak;
    state.counters["rest_MiB"] = rest;
    state.counters["rest_above_start_MB"] = (rest - start) * 1.048576;
}
BENCHMARK(BM_PictureSweepMemory)->Arg(33)->Arg(10)->ArgName("step_ms")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
