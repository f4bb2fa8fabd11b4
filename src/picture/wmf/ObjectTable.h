#pragma once

#include "picture/wmf/GdiObjects.h"

#include <set>
#include <vector>

namespace pelkora::wmf {

// The metafile's object table: a created object takes the lowest free slot,
// and records refer to objects by slot.
class ObjectTable {
public:
    static constexpr int kMaxSlots = 4096;

    // False when the table is full; the object is then dropped.
    bool insert(GdiObject object);
    // Null for an empty or out-of-range slot.
    const GdiObject *find(quint16 slot) const;
    void remove(quint16 slot);

private:
    std::vector<GdiObject> slots_;
    std::set<quint16> freed_; // free slots below slots_.size()
};

} // namespace pelkora::wmf
