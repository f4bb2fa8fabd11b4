#include "state/PackedNames.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>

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
// small at once, read so that the first byte is the most significant. The
// names' buffer ends in kChunkSlack zero bytes, so the eight are read in one
// load even at the end of the last name; what lies past this name is masked.
constexpr size_t kChunkSlack = 8;

uint64_t foldedChunk(const char *name, size_t size, size_t from)
{
    constexpr uint64_t ones = 0x0101010101010101;
    if (from >= size)
        return 0;
    uint64_t word;
    std::memcpy(&word, name + from, 8);
    const size_t kept = size - from;
    if (kept < 8) {
        if constexpr (std::endian::native == std::endian::little)
            word &= (uint64_t(1) << (8 * kept)) - 1;
        else
            word &= ~(~uint64_t(0) >> (8 * kept));
    }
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

void insertionSort(SortKey *first, SortKey *last)
{
    for (SortKey *key = first + 1; key < last; ++key) {
        const SortKey moved = *key;
        SortKey *place = key;
        for (; place != first && keyBefore(moved, place[-1]); --place)
            *place = place[-1];
        *place = moved;
    }
}

using Counts = std::array<size_t, 256>;

Counts countDigits(const SortKey *first, const SortKey *last, size_t digit)
{
    Counts counts{};
    for (const SortKey *key = first; key != last; ++key)
        ++counts[byteOf(*key, digit)];
    return counts;
}

// Most significant byte first, each pass spreading the keys from one array
// into their buckets in the other, which streams where swapping in place
// waits on a cache miss per key. The sorted keys end in `keys` or, when
// `intoOther`, in `other`; the rest of both arrays is scratch. A zero byte
// ends the key, so that bucket is sorted already.
void radixSort(SortKey *keys, SortKey *other, size_t count, size_t digit, bool intoOther)
{
    if (count <= 32 || digit == 16) {
        // An empty listing has no array at all; keys alike to the end are in order.
        if (count > 1 && digit < 16)
            insertionSort(keys, keys + count);
        if (intoOther && count > 0)
            std::copy(keys, keys + count, other);
        return;
    }
    Counts counts = countDigits(keys, keys + count, digit);
    if (counts[byteOf(keys[0], digit)] == count) {
        digit = firstDifferingDigit(keys, keys + count, digit);
        if (digit == 16)
            return radixSort(keys, other, count, digit, intoOther);
        counts = countDigits(keys, keys + count, digit);
    }
    Counts starts;
    size_t start = 0;
    for (size_t bucket = 0; bucket < 256; ++bucket) {
        starts[bucket] = start;
        start += counts[bucket];
    }
    Counts next = starts;
    for (const SortKey *key = keys; key != keys + count; ++key)
        other[next[byteOf(*key, digit)]++] = *key;
    for (size_t bucket = 0; bucket < 256; ++bucket) {
        if (counts[bucket] > 0)
            radixSort(other + starts[bucket], keys + starts[bucket], counts[bucket], bucket == 0 ? 16 : digit + 1,
                      !intoOther);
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

    // Sorts keys made at `depth`, using as many keys of `scratch`.
    void sort(SortKey *first, SortKey *last, SortKey *scratch, size_t depth)
    {
        radixSort(first, scratch, size_t(last - first), firstDifferingDigit(first, last, 0), false);
        // Names alike in these sixteen bytes are ordered by what follows.
        for (SortKey *run = first; run != last;) {
            SortKey *end = run + 1;
            while (end != last && end->high == run->high && end->low == run->low)
                ++end;
            if (end - run > 1) {
                if (run->low & 0xff) {
                    for (SortKey *key = run; key != end; ++key)
                        *key = keyOf(bytes_, key->span, depth + 16);
                    sort(run, end, scratch, depth + 16);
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
    const size_t count = size();
    const size_t length = bytes_.size();
    bytes_.appendZeros(kChunkSlack);
    // The keys and as many again to spread them into; made in the order the
    // names came, they read the buffer straight through.
    const auto keys = std::make_unique_for_overwrite<SortKey[]>(2 * count);
    for (size_t i = 0; i < count; ++i)
        keys[i] = NameSorter::keyOf(bytes_.data(), spans_[i], 0);
    NameSorter(bytes_.data()).sort(keys.get(), keys.get() + count, keys.get() + count, 0);
    for (size_t i = 0; i < count; ++i)
        spans_[i] = keys[i].span;
    bytes_.truncate(length);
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
