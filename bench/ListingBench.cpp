#include "BenchFiles.h"
#include "platform/linux/DirectoryReader.h"
#include "state/DirectoryScan.h"
#include "ui/FileListView.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

namespace {

const pelkora::PosixDirectoryReader reader;

// Shows the directory in the list and waits for its names, as the window does.
void showAndWait(pelkora::FileListView &list, const QByteArray &path, const pelkora::AttributeFlags &flags)
{
    list.setDirectoryAndFlags(path, flags);
    while (list.reading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

size_t heapInUse()
{
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

// In use or not: what the allocator holds from the system, every thread's arena included.
size_t heapHeld()
{
    const struct mallinfo2 info = ::mallinfo2();
    return info.arena + info.hblkhd;
}

// The floor: reading the names and nothing else.
void BM_BareReaddir(benchmark::State &state)
{
    const QByteArray &path = pelkora::bench::emptyFilesFolder(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(pelkora::bench::readNamesOnly(path));
}
BENCHMARK(BM_BareReaddir)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ListFiles(benchmark::State &state)
{
    const QByteArray &path = pelkora::bench::emptyFilesFolder(int(state.range(0)));
    const pelkora::FilePatterns patterns(QStringLiteral("*.*"));
    for (auto _ : state)
        benchmark::DoNotOptimize(pelkora::listFiles(pelkora::PosixDirectoryReader(), path, patterns, pelkora::AttributeFlags{}));
}
BENCHMARK(BM_ListFiles)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Exclusive display needs every file's status: the cost the default avoids.
void BM_ListFilesExclusive(benchmark::State &state)
{
    const QByteArray &path = pelkora::bench::emptyFilesFolder(int(state.range(0)));
    const pelkora::FilePatterns patterns(QStringLiteral("*.*"));
    pelkora::AttributeFlags flags;
    flags.normal = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(pelkora::listFiles(pelkora::PosixDirectoryReader(), path, patterns, flags));
}
BENCHMARK(BM_ListFilesExclusive)->Arg(100000)->Unit(benchmark::kMillisecond);

// The whole file list: reading, sorting and handing the names to the view.
// The heap the list keeps for its names is given per 100,000 names.
void BM_FileListShowsDirectory(benchmark::State &state)
{
    const QByteArray &path = pelkora::bench::emptyFilesFolder(int(state.range(0)));
    pelkora::FileListView list(pelkora::FileListView::Selection::Extended, reader);
    list.resize(166, 199);
    list.show();
    bool toggle = false;
    for (auto _ : state) {
        pelkora::AttributeFlags flags;
        flags.readOnly = toggle = !toggle;  // a change of flags re-reads the directory
        showAndWait(list, path, flags);
        list.repaint();
    }
    const double files = list.count();
    state.counters["files"] = files;

    const QTemporaryDir empty(QStringLiteral("/tmp/pelkora-bench-XXXXXX"));
    showAndWait(list, QFile::encodeName(empty.path()), pelkora::AttributeFlags{});
    list.repaint();
    const size_t before = heapInUse();
    showAndWait(list, path, pelkora::AttributeFlags{});
    list.repaint();
    const size_t after = heapInUse();
    state.counters["heap_MB_per_100k"] = double(after - before) / 1e6 * 100000.0 / files;
    // Freed but kept from the system: a listing's scratch an arena holds on to.
    state.counters["spare_MB_per_100k"] = double(heapHeld() - after) / 1e6 * 100000.0 / files;
    state.counters["model_MB_per_100k"] = double(list.byteCount()) / 1e6 * 100000.0 / files;
}
BENCHMARK(BM_FileListShowsDirectory)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Letting go of a listing: a new, empty directory replaces the names.
void BM_FileListLetsGoOfNames(benchmark::State &state)
{
    const QByteArray &path = pelkora::bench::emptyFilesFolder(int(state.range(0)));
    const QTemporaryDir empty(QStringLiteral("/tmp/pelkora-bench-XXXXXX"));
    const QByteArray emptyPath = QFile::encodeName(empty.path());
    pelkora::FileListView list(pelkora::FileListView::Selection::Extended, reader);
    for (auto _ : state) {
        state.PauseTiming();
        showAndWait(list, path, pelkora::AttributeFlags{});
        state.ResumeTiming();
        showAndWait(list, emptyPath, pelkora::AttributeFlags{});
    }
}
BENCHMARK(BM_FileListLetsGoOfNames)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
