#include "BenchFiles.h"
#include "DirectoryRows.h"
#include "EventLoopStall.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "platform/linux/LinuxServices.h"
#include "ui/FileListView.h"

#include <benchmark/benchmark.h>


#include <memory>

// How long the main window's event loop stands still while the user opens
// a folder of 1,000,000 files: the whole program on the real platform
// services, started in the folder's otherwise empty parent, opens it from
// the directory list; the wait ends when the file list holds every file,
// however long after the open that is.
namespace {

using pelkora::bench::rowOf;

void BM_StallEnteringFolder(benchmark::State &state)
{
    const int files = int(state.range(0));
    const QByteArray &folder = pelkora::bench::emptyFilesFolder(files);
    const QByteArray parent = folder.left(folder.lastIndexOf('/'));
    const pelkora::bench::ScratchSettings settings;

    pelkora::LinuxServices platform;
    pelkora::Program program(platform.services(), parent, [] {});
    program.startUp();
    pelkora::MainWindow &main = program.mainWindow();
    // Whether the start reads in the background or not, its lists are read before the open.
    const bool started =
        pelkora::bench::longestStall([] {}, [&] { return rowOf(*main.dirCurrent, folder) >= 0; }).has_value();
    if (!started || main.fleCurrent->count() != 0) {
        state.SkipWithError("the start folder does not show the folder of files alone");
        return;
    }
    pelkora::bench::reportStall(
        state, [&] { main.dirCurrent->openRow(rowOf(*main.dirCurrent, folder)); },
        [&] { return main.fleCurrent->count() == files; },
        [&] {
            // Back to the start, until the list is empty again.
            pelkora::bench::longestStall([&] { main.dirCurrent->setPath(parent); },
                                         [&] { return main.fleCurrent->count() == 0; });
        });
}
BENCHMARK(BM_StallEnteringFolder)->Arg(1000000)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
