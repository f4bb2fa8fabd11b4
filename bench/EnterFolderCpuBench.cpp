/*
 * Runs the whole program on the Linux services, with the directory reader swapped for one that
 * counts reads of the folder under test. Each iteration opens the folder's row, processes events
 * until the lists have settled, takes a bare read for comparison and returns to the parent. CPU
 * time is summed by hand from the process clock, because the benchmark library's default CPU
 * figure covers the main thread only.
 */
#include "BenchFiles.h"
#include "DirectoryRows.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "platform/linux/DirectoryReader.h"
#include "platform/linux/LinuxServices.h"
#include "ui/FileListView.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <atomic>

#include <time.h>

// What entering a folder of files from the directory list costs the whole
// program, every thread counted, until both lists show it: the reads of the
// folder and the CPU time, against the CPU of one bare read of its names.
namespace {

// The real reader, counting the reads of one folder.
class CountingReader final : public pelkora::DirectoryReader {
public:
    explicit CountingReader(QByteArray counted) : counted_(std::move(counted)) {}
    void read(const QByteArray &path, const Visit &visit) const override
    {
        // Compares bytes exactly, so the same folder spelled with a trailing slash would not
        // count.
        if (path == counted_)
            ++reads;
        real_.read(path, visit);
    }
    bool isDirectory(const QByteArray &path) const override { return real_.isDirectory(path); }
    // Mutable because read() is const, and atomic so that reads on different threads are all
    // counted.
    mutable std::atomic<int> reads = 0;

private:
    QByteArray counted_;
    pelkora::PosixDirectoryReader real_;
};

double processCpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double bareReaddirCpuSeconds(const QByteArray &path)
{
    const double before = processCpuSeconds();
    benchmark::DoNotOptimize(pelkora::bench::readNamesOnly(path));
    return processCpuSeconds() - before;
}

// Tests the condition before each round of events, so one already met returns at once; there is no
// time limit.
void runUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

void BM_EnterFolderReadsAndCpu(benchmark::State &state)
{
    const int files = int(state.range(0));
    const QByteArray &folder = pelkora::bench::emptyFilesFolder(files);
    const QByteArray parent = folder.left(folder.lastIndexOf('/'));
    // Declared before the program, so the variable is set when the program starts and is unset
    // only after its destruction.
    const pelkora::bench::ScratchSettings settings;

    pelkora::LinuxServices platform;
    const pelkora::Services real = platform.services();
    const CountingReader reader(folder);
    pelkora::Program program({real.messages, real.shell, real.commands, real.help, real.owner, real.clock, real.config,
                              real.volumes, real.files, real.currentDirectory, real.fileReader, reader,
                              real.folderWatch, real.trash},
                             parent, [] {});
    program.startUp();
    pelkora::MainWindow &main = program.mainWindow();
    // The count alone is not enough: a list may already hold the right number while a read is
    // still running.
    const auto shown = [&](int count) {
        return [&main, count] {
            return main.fleCurrent->count() == count && !main.fleCurrent->reading() && !main.dirCurrent->reading();
        };
    };
    // The folder's row must exist before the loop, since rowOf gives -1 until then. The parent
    // holds no files, hence shown(0).
    runUntil([&] { return pelkora::bench::rowOf(*main.dirCurrent, folder) >= 0 && shown(0)(); });

    double cpu = 0;
    double bare = 0;
    for (auto _ : state) {
        const double before = processCpuSeconds();
        main.dirCurrent->openRow(pelkora::bench::rowOf(*main.dirCurrent, folder));
        runUntil(shown(files));
        cpu += processCpuSeconds() - before;
        state.PauseTiming();
        bare += bareReaddirCpuSeconds(folder);
        main.dirCurrent->setPath(parent);
        runUntil(shown(0));
        state.ResumeTiming();
    }
    const double iterations = double(state.iterations());
    // The count runs from the program's start, so it also includes any read of the folder outside
    // the timed part.
    state.counters["reads_of_folder"] = double(reader.reads) / iterations;
    state.counters["cpu_ms"] = cpu * 1000 / iterations;
    // Both sums cover the same iterations, so they divide directly.
    state.counters["cpu_to_bare_readdir"] = cpu / bare;
}
BENCHMARK(BM_EnterFolderReadsAndCpu)->Arg(1000000)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
