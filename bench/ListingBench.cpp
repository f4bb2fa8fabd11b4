#include "state/DirectoryScan.h"
#include "ui/FileListView.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kFiles = 100000;

// One directory of 100,000 empty files, made once for every benchmark.
const QByteArray &bigDirectory()
{
    static QTemporaryDir dir;
    static const QByteArray path = [] {
        const QByteArray base = QFile::encodeName(dir.path());
        for (int i = 0; i < kFiles; ++i) {
            const QByteArray name = base + "/file-" + QByteArray::number(i) + (i % 3 ? ".txt" : ".dat");
            ::close(::open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
        }
        return base;
    }();
    return path;
}

// The floor: reading the names and nothing else.
void BM_BareReaddir(benchmark::State &state)
{
    const QByteArray &path = bigDirectory();
    for (auto _ : state) {
        DIR *dir = ::opendir(path.constData());
        int count = 0;
        while (::readdir(dir))
            ++count;
        ::closedir(dir);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_BareReaddir)->Unit(benchmark::kMillisecond);

void BM_ListFiles(benchmark::State &state)
{
    const QByteArray &path = bigDirectory();
    const pelkora::FilePatterns patterns(QStringLiteral("*.*"));
    for (auto _ : state)
        benchmark::DoNotOptimize(pelkora::listFiles(path, patterns, pelkora::AttributeFlags{}));
}
BENCHMARK(BM_ListFiles)->Unit(benchmark::kMillisecond);

// Exclusive display needs every file's status: the cost the default avoids.
void BM_ListFilesExclusive(benchmark::State &state)
{
    const QByteArray &path = bigDirectory();
    const pelkora::FilePatterns patterns(QStringLiteral("*.*"));
    pelkora::AttributeFlags flags;
    flags.normal = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(pelkora::listFiles(path, patterns, flags));
}
BENCHMARK(BM_ListFilesExclusive)->Unit(benchmark::kMillisecond);

// The whole file list: reading, sorting and handing the names to the view.
void BM_FileListShowsDirectory(benchmark::State &state)
{
    const QByteArray &path = bigDirectory();
    pelkora::FileListView list(pelkora::FileListView::Selection::Extended);
    list.resize(166, 199);
    list.show();
    bool toggle = false;
    for (auto _ : state) {
        pelkora::AttributeFlags flags;
        flags.readOnly = toggle = !toggle;  // a change of flags re-reads the directory
        list.setDirectoryAndFlags(path, flags);
        list.repaint();
    }
    state.counters["files"] = list.count();
}
BENCHMARK(BM_FileListShowsDirectory)->Unit(benchmark::kMillisecond);

} // namespace
