#pragma once

#include "state/GrowingArray.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace pelkora {

// Names kept end to end in one byte buffer, in the order they came, and
// where each lies in the order they are listed: a listing of any size is two
// allocations, made and freed in one go.
class PackedNames {
public:
    struct Span {
        uint32_t start;
        uint32_t size;
    };

    // Adds a name; one that would take the buffer past 4 GiB is left out.
    void append(QByteArrayView name);

    size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.size() == 0; }
    // Valid until the names change.
    QByteArrayView operator[](size_t index) const;
    QByteArray copy(size_t index) const { return (*this)[index].toByteArray(); }

    // The order names are shown in: ASCII letters regardless of case, then by bytes.
    void sort();
    // The index of a name in sorted names; -1 when it is not there.
    qsizetype indexOf(QByteArrayView name) const;

    // The heap the names hold.
    size_t byteCount() const { return bytes_.capacity() + spans_.capacity() * sizeof(Span); }

private:
    GrowingArray<char> bytes_;
    GrowingArray<Span> spans_;
};

// True when a comes before b in the order names are shown in.
bool isShownBefore(QByteArrayView a, QByteArrayView b);

} // namespace pelkora
