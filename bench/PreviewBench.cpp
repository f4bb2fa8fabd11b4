/*
 * Times gathering a text preview from files opened through RegularFile, with the high-bit filter
 * off or on. Each benchmark gets its path and hands it to gatherBenchmark, which reopens the file
 * on every pass and reports the bytes its reads returned.
 */
#include "BenchFiles.h"
#include "browser/PreviewText.h"
#include "platform/linux/PosixFiles.h"

#include <benchmark/benchmark.h>


namespace {

void gatherBenchmark(benchmark::State &state, const QByteArray &path, bool highBitFilter = false)
{
    qint64 bytesRead = 0;
    for (auto _ : state) {
        pelkora::RegularFile file = pelkora::RegularFile::open(path);
        // Reset on every pass, so the counter shows the last pass alone and not a sum that grows
        // with the iterations.
        bytesRead = 0;
        const auto text = pelkora::gatherPreviewText(
            [&](char *data, qint64 size) {
                const qint64 n = file.read(data, size);
                // A negative result adds nothing to the count but is still passed on unchanged.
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
    static const QByteArray path = pelkora::bench::gibFile("lines.txt", true);
    gatherBenchmark(state, path);
}
BENCHMARK(BM_PreviewOfGibFileOfLines)->Unit(benchmark::kMicrosecond);

void BM_PreviewOfGibSingleLineFile(benchmark::State &state)
{
    static const QByteArray path = pelkora::bench::gibFile("one-line.txt", false);
    gatherBenchmark(state, path);
}
BENCHMARK(BM_PreviewOfGibSingleLineFile)->Unit(benchmark::kMicrosecond);

// The filter drops every byte of the sparse file: only the read limit stops it.
void BM_PreviewOfGibSparseFileFiltered(benchmark::State &state)
{
    static const QByteArray path = pelkora::bench::gibFile("sparse.bin", false);
    gatherBenchmark(state, path, true);
}
BENCHMARK(BM_PreviewOfGibSparseFileFiltered)->Unit(benchmark::kMicrosecond);

} // namespace
