#include "state/PackedNames.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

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

// Eight bytes from `from`, zeros past the end, with every ASCII capital made
// small at once, read so that the first byte is the most significant.
uint64_t foldedChunk(const char *name, size_t size, size_t from)
{
    constexpr uint64_t ones = 0x0101010101010101;
    std::array<char, 8> bytes{};
    if (from < size)
        std::memcpy(bytes.data(), name + from, std::min<size_t>(8, size - from));
    uint64_t word;
    std::memcpy(&word, bytes.data(), 8);
    const uint64_t low7 = word & (0x7f * ones);
    const uint64_t atLeastA = low7 + (0x80 - 'A') * ones;
    const uint64_t pastZ = low7 + (0x80 - 'Z' - 1) * ones;
    const uint64_t capitals = atLeastA & ~pastZ & ~word & (0x80 * ones);
    word |= capitals >> 2;
    if constexpr (std::endian::native == std::endian::little)
        word = __builtin_bswap64(word);
    return word;
}

bool keyBefore(const SortKey &a, const SortKey &b)
{
    return a.high != b.high ? a.high < b.high : a.low < b.low;
}

// Byte `digit` of the key, from the most significant.
unsigned byteOf(const SortKey &key, size_t digit)
{
    const uint64_t word = digit < 8 ? key.high : key.low;
    return unsigned(word >> (56 - 8 * (digit % 8))) & 0xff;
}

// The first byte of the keys from `digit` on where they are not all alike:
// in a directory most names start alike.
size_t firstDifferingDigit(const SortKey *first, const SortKey *last, size_t digit)
{
    uint64_t high = 0;
    uint64_t low = 0;
    for (const SortKey *key = first; key != last; ++key) {
        high |= key->high ^ first->high;
        low |= key->low ^ first->low;
    }
    const size_t alike = high ? size_t(std::countl_zero(high)) / 8 : 8 + (low ? size_t(std::countl_zero(low)) / 8 : 8);
    return std::max(digit, alike);
}

// Most significant byte first, each byte's buckets filled in place, until
// the runs are short; a zero byte ends the key, so that run is sorted already.
void radixSort(SortKey *first, SortKey *last, size_t digit)
{
    const size_t count = size_t(last - first);
    // An empty listing has no array at all, and one name is in order.
    if (count < 2)
        return;
    if (count <= 32) {
        for (SortKey *key = first + 1; key < last; ++key) {
            const SortKey moved = *key;
            SortKey *place = key;
            for (; place != first && keyBefore(moved, place[-1]); --place)
                *place = place[-1];
            *place = moved;
        }
        return;
    }
    if (digit == 16)
        return;
    std::array<size_t, 257> places{};
    for (const SortKey *key = first; key != last; ++key)
        ++places[byteOf(*key, digit) + 1];
    if (std::find(places.begin(), places.end(), count) != places.end()) {
        digit = firstDifferingDigit(first, last, digit);
        if (digit == 16)
            return;
        places.fill(0);
        for (const SortKey *key = first; key != last; ++key)
            ++places[byteOf(*key, digit) + 1];
    }
    for (size_t bucket = 1; bucket < places.size(); ++bucket)
        places[bucket] += places[bucket - 1];
    std::array<size_t, 256> next;
    std::copy(places.begin(), places.end() - 1, next.begin());
    for (size_t bucket = 0; bucket < 256; ++bucket) {
        while (next[bucket] < places[bucket + 1]) {
            SortKey &key = first[next[bucket]];
            const unsigned home = byteOf(key, digit);
            if (home == bucket)
                ++next[bucket];
            else
                std::swap(key, first[next[home]++]);
        }
    }
    for (size_t bucket = 1; bucket < 256; ++bucket) {
        if (places[bucket + 1] - places[bucket] > 1)
            radixSort(first + places[bucket], first + places[bucket + 1], digit + 1);
    }
}

class NameSorter {
public:
    explicit NameSorter(const char *bytes) : bytes_(bytes) {}

    static SortKey keyOf(const char *bytes, PackedNames::Span span, size_t depth)
    {
        const char *name = bytes + span.start;
        return {foldedChunk(name, span.size, depth), foldedChunk(name, span.size, depth + 8), span};
    }

    void sort(SortKey *first, SortKey *last, size_t depth)
    {
        if (depth > 0) {
            for (SortKey *key = first; key != last; ++key)
                *key = keyOf(bytes_, key->span, depth);
        }
        radixSort(first, last, 0);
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
    bytes_.append(name.data(), size_t(name.size()));
    const Span span{uint32_t(start), uint32_t(name.size())};
    spans_.append(&span, 1);
}

QByteArrayView PackedNames::operator[](size_t index) const
{
    const Span span = spans_[index];
    return {bytes_.data() + span.start, qsizetype(span.size)};
}

void PackedNames::sort()
{
    // Keys in the order the names came read the buffer straight through.
    std::vector<SortKey> keys;
    keys.reserve(size());
    for (size_t i = 0; i < spans_.size(); ++i)
        keys.push_back(NameSorter::keyOf(bytes_.data(), spans_[i], 0));
    NameSorter(bytes_.data()).sort(keys.data(), keys.data() + keys.size(), 0);
    for (size_t i = 0; i < keys.size(); ++i)
        spans_[i] = keys[i].span;
    bytes_.shrinkToFit();
    spans_.shrinkToFit();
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
