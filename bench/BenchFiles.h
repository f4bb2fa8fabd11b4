#pragma once

#include <QByteArray>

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

} // namespace pelkora::bench
