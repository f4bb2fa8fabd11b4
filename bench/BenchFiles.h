#pragma once

#include <QByteArray>

namespace pelkora::bench {

// A 1 GiB file in the benchmarks' scratch folder: with lines, its first
// megabyte (all a preview could ever reach) holds lines and the rest is
// sparse; without, it is all sparse zero bytes.
QByteArray gibFile(const char *name, bool lines);

} // namespace pelkora::bench
