#include "state/ListingFormat.h"

#include <limits>
#include <optional>

namespace pelkora {
namespace {

const QByteArray kHeader = QByteArrayLiteral("[LISTINGS]");
const QByteArray kCountKey = QByteArrayLiteral("List Count=");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Reads fields the way the file has always been read: leading spaces are
// skipped; a quoted field runs to the next quote and the rest up to the
// comma or line end is dropped; any other field runs to the comma or line end.
class FieldReader {
public:
    explicit FieldReader(const QByteArray &bytes) : bytes_(bytes) {}

    // Nothing when the end of the file has been reached.
    std::optional<QByteArray> next()
    {
        const qsizetype size = bytes_.size();
        while (at_ < size && bytes_[at_] == ' ')
            ++at_;
        if (at_ >= size)
            return std::nullopt;
        QByteArray field;
        if (bytes_[at_] == '"') {
            const qsizetype close = bytes_.indexOf('"', at_ + 1);
            const qsizetype end = close < 0 ? size : close;
            field = bytes_.mid(at_ + 1, end - at_ - 1);
            at_ = end + 1;
        } else {
            const qsizetype start = at_;
            while (at_ < size && bytes_[at_] != ',' && !isLineEnd(bytes_[at_]))
                ++at_;
            field = bytes_.mid(start, at_ - start);
        }
        skipToFieldEnd();
        return field;
    }

private:
    void skipToFieldEnd()
    {
        const qsizetype size = bytes_.size();
        while (at_ < size && bytes_[at_] != ',' && !isLineEnd(bytes_[at_]))
            ++at_;
        if (at_ >= size)
            return;
        // A CR LF pair is one line end.
        if (bytes_[at_] == '\r' && at_ + 1 < size && bytes_[at_ + 1] == '\n')
            ++at_;
        ++at_;
    }

    const QByteArray &bytes_;
    qsizetype at_ = 0;
};

// "List Count=" takes spaces, then a whole number (a minus sign allowed, as
// a count of 0 or less reads no entries), then nothing else.
std::optional<int> countNumber(const QByteArray &text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    const QByteArray number = text.mid(at);
    const qsizetype digits = number.startsWith('-') ? 1 : 0;
    if (number.size() == digits)
        return std::nullopt;
    for (qsizetype i = digits; i < number.size(); ++i) {
        if (number[i] < '0' || number[i] > '9')
            return std::nullopt;
    }
    bool ok = false;
    const int value = number.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> wholeNumber(const QByteArray &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QByteArray quoted(const QByteArray &field)
{
    return '"' + field + '"';
}

} // namespace

QByteArray listCountText(int count)
{
    return count < 10 ? "0" + QByteArray::number(count) : " " + QByteArray::number(count);
}

QByteArray freshListingBytes()
{
    return kHeader + kLineEnd + kCountKey + listCountText(0) + kLineEnd;
}

QByteArray listingBytes(const std::vector<SelectionEntry> &entries)
{
    QByteArray bytes = kHeader + kLineEnd + kCountKey + listCountText(int(entries.size())) + kLineEnd;
    for (const SelectionEntry &e : entries) {
        bytes += quoted(e.description.toUtf8()) + ',' + quoted(e.path) + ',' + quoted(e.parameters.toUtf8()) + ','
                 + QByteArray::number(e.launchCount) + kLineEnd;
    }
    return bytes + kLineEnd;
}

bool readListing(const QByteArray &bytes, SelectionList &list)
{
    FieldReader reader(bytes);
    const std::optional<QByteArray> header = reader.next();
    if (!header || *header != kHeader)
        return false;
    const std::optional<QByteArray> countLine = reader.next();
    if (!countLine || !countLine->startsWith(kCountKey))
        return false;
    const std::optional<int> count = countNumber(countLine->mid(kCountKey.size()));
    if (!count || *count > SelectionList::kMaxEntries)
        return false;
    for (int i = 0; i < *count; ++i) {
        std::optional<QByteArray> fields[4];
        for (auto &field : fields) {
            field = reader.next();
            if (!field)
                return false;
        }
        const std::optional<int> launches = wholeNumber(*fields[3]);
        // A count the program could never have written means the file is not its own.
        if (!launches || *launches < std::numeric_limits<qint16>::min() || *launches > std::numeric_limits<qint16>::max())
            return false;
        // The writer has no escape for a double quote, so a text field keeps
        // none: an unquoted field loses its quotes, as the Selection Edit
        // dialog removes them, and what is written back reads back the same.
        for (int text = 0; text < 3; ++text)
            fields[text]->replace('"', QByteArray());
        list.append({QString::fromUtf8(*fields[0]), *fields[1], QString::fromUtf8(*fields[2]), qint16(*launches)});
    }
    return true;
}

} // namespace pelkora
