/*
 * Keeps created objects in numbered slots. Removal leaves a monostate behind instead of erasing,
 * so the other slot numbers stay valid, and the ordered set of freed slots yields the lowest one
 * first for reuse.
 */
#include "picture/wmf/ObjectTable.h"

namespace pelkora::wmf {

bool ObjectTable::insert(GdiObject object)
{
    if (!freed_.empty()) {
        const quint16 slot = *freed_.begin();
        freed_.erase(freed_.begin());
        slots_[slot] = std::move(object);
        return true;
    }
    if (slots_.size() >= kMaxSlots)
        return false;
    slots_.push_back(std::move(object));
    return true;
}

const GdiObject *ObjectTable::find(quint16 slot) const
{
    if (slot >= slots_.size() || std::holds_alternative<std::monostate>(slots_[slot]))
        return nullptr;
    return &slots_[slot];
}

void ObjectTable::remove(quint16 slot)
{
    if (find(slot) == nullptr)
        return;
    slots_[slot] = std::monostate{};
    freed_.insert(slot);
}

} // namespace pelkora::wmf
