#include "browser/PreviewText.h"
#include "platform/linux/PosixFiles.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qint64 kGiB = 1024LL * 1024 * 1024;

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// A 1 GiB file; it is sparse beyond its first megabyte of lines, which is
// all the preview could ever reach.
QByteArray gibFile(const char *name, bool lines)
{
    const QByteArray path = QFile::encodeName(scratch().path()) + '/' + name;
    const int fd = ::open(path.constData(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
    if (lines) {
        const QByteArray line = QByteArray(70, 'x') + "\n";
        QByteArray head;
        while (head.size() < 1024 * 1024)
            head += line;
        [[maybe_unused]] const ssize_t n = ::write(fd, head.constData(), size_t(head.size()));
    }
    [[maybe_unused]] const int r = ::ftruncate(fd, kGiB);
    ::close(fd);
    return path;
}

void gatherBenchmark(benchmark::State &state, const QByteArray &path, bool highBitFilter = false)
{
    qint64 bytesRead = 0;
    for (auto _ : state) {
        pelkora::RegularFile file = pelkora::RegularFile::open(path);
        bytesRead = 0;
        const auto text = pelkora::gatherPreviewText(
            [&](char *data, qint64 size) {
                const qint64 n = file.read(data, size);
                bytesRead += std::max<qint64>(n, 0);
                return n;
            },
            highBitFilter);
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes_read"] = double(bytesRead);
}

void BM_PreviewOfGibFileOfLines(benchmark::State &state)
{
    static const QByteArray path = gibFile("lines.txt", true);
    gatherBenchmark(state, path);
}
BENCHMARK(BM_PreviewOfGibFileOfLines)->Unit(benchmark::kMicrosecond);

void BM_PreviewOfGibSingleLineFile(benchmark::State &state)
{
    static const QByteArray path = gibFile("one-line.txt", false);
    gatherBenchmark(state, path);
}
BENCHMARK(BM_PreviewOfGibSingleLineFile)->Unit(benchmark::kMicrosecond);

// The filter drops every byte of the sparse file: only the read limit stops it.
void BM_PreviewOfGibSparseFileFiltered(benchmark::State &state)
{
    static const QByteArray path = gibFile("sparse.bin", false);
    gatherBenchmark(state, path, true);
}
BENCHMARK(BM_PreviewOfGibSparseFileFiltered)->Unit(benchmark::kMicrosecond);

} // namespace
