#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

namespace pelkora {

// The preview holds whole lines only, each ending in CR LF, and stays below
// this many bytes.
inline constexpr int kDisplayBufferSize = 30000;

// The high-bit filter keeps LF, CR and the printable ASCII codes 32 to 127.
bool keptByHighBitFilter(unsigned char code);

// One preview reads at most this many bytes of a file, whatever the filter
// keeps, so that a huge file of dropped bytes costs no more than any other.
inline constexpr qint64 kPreviewReadLimit = 4 * 1024 * 1024;

// Reads up to size bytes into data; 0 at the end, negative on an error.
using ByteReader = std::function<qint64(char *data, qint64 size)>;

// Gathers the text the preview shows: lines end at CR, CR LF or LF; each
// gathered line gets CR LF; with the filter on a line is judged by its
// filtered length; reading stops at the first line that does not fit.
// Reads at most one chunk past the buffer and never more than
// kPreviewReadLimit bytes; a line cut by that limit is not shown. Nothing on
// a read error.
std::optional<QByteArray> gatherPreviewText(const ByteReader &read, bool highBitFilter);

} // namespace pelkora
