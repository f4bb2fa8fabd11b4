#include "browser/PreviewText.h"

#include <algorithm>
#include <array>

namespace pelkora {
namespace {

constexpr qint64 kReadChunk = 64 * 1024;
constexpr char CR = '\r';
constexpr char LF = '\n';

// Collects lines into the display buffer and says when one no longer fits.
class LineGatherer {
public:
    explicit LineGatherer(bool highBitFilter) : filter_(highBitFilter)
    {
        text_.reserve(kDisplayBufferSize);
        line_.reserve(kDisplayBufferSize);
    }

    // False once the current line can no longer fit: reading stops.
    bool add(char c)
    {
        started_ = true;
        if (filter_ && !keptByHighBitFilter(static_cast<unsigned char>(c)))
            return true;
        line_.append(c);
        return fits();
    }

    // Ends the current line; false when it does not fit.
    bool endLine()
    {
        if (!fits())
            return false;
        text_.append(line_);
        text_.append("\r\n", 2);
        line_.clear();
        started_ = false;
        return true;
    }

    bool lineStarted() const { return started_; }
    QByteArray take() { return std::move(text_); }

private:
    // Write position (1-based) plus the line with its CR LF must not pass the buffer.
    bool fits() const { return text_.size() + 1 + line_.size() + 2 <= kDisplayBufferSize; }

    bool filter_;
    bool started_ = false;
    QByteArray text_;
    QByteArray line_;
};

} // namespace

bool keptByHighBitFilter(unsigned char code)
{
    return code == 10 || code == 13 || (code >= 32 && code <= 127);
}

std::optional<QByteArray> gatherPreviewText(const ByteReader &read, bool highBitFilter)
{
    LineGatherer gatherer(highBitFilter);
    std::array<char, kReadChunk> chunk;
    bool afterCR = false;
    for (qint64 total = 0; total < kPreviewReadLimit;) {
        const qint64 n = read(chunk.data(), std::min(qint64(chunk.size()), kPreviewReadLimit - total));
        if (n < 0)
            return std::nullopt;
        if (n == 0) {
            if (gatherer.lineStarted())
                gatherer.endLine();
            break;
        }
        total += n;
        for (qint64 i = 0; i < n; ++i) {
            const char c = chunk[size_t(i)];
            if (c == LF && afterCR) {
                afterCR = false;  // the LF of a CR LF pair
                continue;
            }
            afterCR = c == CR;
            const bool ok = (c == CR || c == LF) ? gatherer.endLine() : gatherer.add(c);
            if (!ok)
                return gatherer.take();
        }
    }
    return gatherer.take();
}

} // namespace pelkora
