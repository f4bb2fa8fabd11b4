#include "state/PackedNames.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <utility>

namespace pelkora {
namespace {

unsigned char foldCase(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

std::string_view bytesOf(QByteArrayView name)
{
    return {name.data(), size_t(name.size())};
}

// One name's place in a sort: sixteen folded bytes of it, from the depth
// being sorted, as two numbers that order as the bytes do, and where the
// name is, so that most comparisons never touch the names.
struct SortKey {
    uint64_t high;
    uint64_t low;
    PackedNames::Span span;
};

uint64_t foldedChunk(const char *name, size_t size, size_t from)
{
    uint64_t chunk = 0;
    for (size_t at = from; at < from + 8; ++at)
        chunk = chunk << 8 | (at < size ? foldCase(name[at]) : 0u);
    return chunk;
}

bool keyBefore(const SortKey &a, const SortKey &b)
{
    return a.high != b.high ? a.high < b.high : a.low < b.low;
}

unsigned digitOf(const SortKey &key, size_t digit)
{
    const uint64_t word = digit < 8 ? key.low : key.high;
    return unsigned(word >> (8 * (digit % 8))) & 0xff;
}

// Least significant byte first, skipping the bytes every key shares: in a
// directory most names start alike.
void radixSort(SortKey *first, SortKey *last, SortKey *scratch)
{
    const size_t count = size_t(last - first);
    std::array<std::array<size_t, 256>, 16> histograms{};
    for (const SortKey *key = first; key != last; ++key) {
        for (size_t digit = 0; digit < 16; ++digit)
            ++histograms[digit][digitOf(*key, digit)];
    }
    SortKey *from = first;
    SortKey *to = scratch;
    for (size_t digit = 0; digit < 16; ++digit) {
        std::array<size_t, 256> &places = histograms[digit];
        if (std::find(places.begin(), places.end(), count) != places.end())
            continue;
        size_t place = 0;
        for (size_t &bucket : places)
            place += std::exchange(bucket, place);
        for (const SortKey *key = from; key != from + count; ++key)
            to[places[digitOf(*key, digit)]++] = *key;
        std::swap(from, to);
    }
    if (from != first)
        std::copy(from, from + count, first);
}

class NameSorter {
public:
    explicit NameSorter(const char *bytes) : bytes_(bytes) {}

    void sort(SortKey *first, SortKey *last, size_t depth)
    {
        for (SortKey *key = first; key != last; ++key) {
            const char *name = bytes_ + key->span.start;
            key->high = foldedChunk(name, key->span.size, depth);
            key->low = foldedChunk(name, key->span.size, depth + 8);
        }
        if (last - first > 256) {
            scratch_.resize(size_t(last - first));
            radixSort(first, last, scratch_.data());
        } else {
            std::sort(first, last, keyBefore);
        }
        // Names alike in these sixteen bytes are ordered by what follows.
        for (SortKey *run = first; run != last;) {
            SortKey *end = run + 1;
            while (end != last && end->high == run->high && end->low == run->low)
                ++end;
            if (end - run > 1) {
                if (run->low & 0xff) {
                    sort(run, end, depth + 16);
                } else {
                    std::sort(run, end,
                              [this](const SortKey &a, const SortKey &b) { return isShownBefore(name(a), name(b)); });
                }
            }
            run = end;
        }
    }

private:
    QByteArrayView name(const SortKey &key) const { return {bytes_ + key.span.start, qsizetype(key.span.size)}; }

    const char *bytes_;
    std::vector<SortKey> scratch_;
};

} // namespace

bool isShownBefore(QByteArrayView a, QByteArrayView b)
{
    const size_t common = size_t(std::min(a.size(), b.size()));
    for (size_t at = 0; at < common; ++at) {
        const unsigned char left = foldCase(a[qsizetype(at)]);
        const unsigned char right = foldCase(b[qsizetype(at)]);
        if (left != right)
            return left < right;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return bytesOf(a) < bytesOf(b);
}

void PackedNames::append(QByteArrayView name)
{
    const size_t start = bytes_.size();
    if (start + size_t(name.size()) > std::numeric_limits<uint32_t>::max())
        return;
    bytes_.insert(bytes_.end(), name.begin(), name.end());
    spans_.push_back({uint32_t(start), uint32_t(name.size())});
}

QByteArrayView PackedNames::operator[](size_t index) const
{
    const Span span = spans_[index];
    return {bytes_.data() + span.start, qsizetype(span.size)};
}

void PackedNames::sort()
{
    std::vector<SortKey> keys(size());
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i].span = spans_[i];
    NameSorter(bytes_.data()).sort(keys.data(), keys.data() + keys.size(), 0);
    for (size_t i = 0; i < keys.size(); ++i)
        spans_[i] = keys[i].span;
    bytes_.shrink_to_fit();
    spans_.shrink_to_fit();
}

qsizetype PackedNames::indexOf(QByteArrayView name) const
{
    size_t low = 0;
    size_t high = size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (isShownBefore((*this)[middle], name))
            low = middle + 1;
        else
            high = middle;
    }
    return low < size() && bytesOf((*this)[low]) == bytesOf(name) ? qsizetype(low) : -1;
}

} // namespace pelkora
