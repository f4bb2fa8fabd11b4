#include "platform/FileReader.h"

#include <algorithm>

namespace pelkora {

bool readWholeFile(OpenFile &file, QByteArray &out, qint64 limit, const std::function<bool()> &keepGoing)
{
    out.clear();
    // Room for the largest file at once: pages untouched cost nothing, and a
    // buffer that never grows leaves no freed blocks behind in the allocator.
    out.reserve(qsizetype(limit + 1));
    constexpr qint64 chunk = 64 * 1024;
    for (;;) {
        if (keepGoing && !keepGoing()) {
            out.clear();
            out.squeeze();
            return false;
        }
        const qint64 room = limit - out.size();
        const qsizetype start = out.size();
        // One byte past the limit tells a file that is too large.
        const qint64 want = std::min(chunk, room + 1);
        out.resize(start + want);
        const qint64 n = file.read(out.data() + start, want);
        if (n < 0) {
            out.clear();
            return false;
        }
        out.resize(start + n);
        if (out.size() > limit) {
            out.clear();
            return false;
        }
        if (n == 0)
            return true;
    }
}

} // namespace pelkora
