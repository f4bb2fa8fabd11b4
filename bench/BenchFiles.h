#pragma once

#include <QByteArray>
#include <QTemporaryDir>

namespace pelkora::bench {

// A 1 GiB file in the benchmarks' scratch folder: with lines, its first
// megabyte (all a preview could ever reach) holds lines and the rest is
// sparse; without, it is all sparse zero bytes.
QByteArray gibFile(const char *name, bool lines);

// A folder of that many empty files in /tmp, made once for every benchmark
// that asks for it and removed when the benchmarks end. Its parent folder
// holds nothing else, so a program started there sees it as its one
// subfolder and lists no files.
const QByteArray &emptyFilesFolder(int files);

// Reads the folder's names and nothing else, as the floor every listing is
// measured against; gives how many there were.
int readNamesOnly(const QByteArray &path);

// While it lives, the program's settings go to a scratch folder of their
// own, not the user's.
class ScratchSettings {
public:
    ScratchSettings();
    ~ScratchSettings();
    ScratchSettings(const ScratchSettings &) = delete;
    ScratchSettings &operator=(const ScratchSettings &) = delete;

private:
    QTemporaryDir folder_;
};

} // namespace pelkora::bench
