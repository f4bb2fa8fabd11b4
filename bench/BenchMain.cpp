#include "platform/linux/FreedMemory.h"

#include <benchmark/benchmark.h>

#include <QApplication>

// The file list is a widget: the benchmarks need an application object.
// The allocator is set as the program sets it.
int main(int argc, char **argv)
{
    pelkora::returnLargeFreedBlocks();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
