#include "picture/wmf/ObjectTable.h"

namespace pelkora::wmf {

bool ObjectTable::insert(GdiObject object)
{
    if (!m_freed.empty()) {
        const quint16 slot = *m_freed.begin();
        m_freed.erase(m_freed.begin());
        m_slots[slot] = std::move(object);
        return true;
    }
    if (m_slots.size() >= kMaxSlots)
        return false;
    m_slots.push_back(std::move(object));
    return true;
}

const GdiObject *ObjectTable::find(quint16 slot) const
{
    if (slot >= m_slots.size() || std::holds_alternative<std::monostate>(m_slots[slot]))
        return nullptr;
    return &m_slots[slot];
}

void ObjectTable::remove(quint16 slot)
{
    if (find(slot) == nullptr)
        return;
    m_slots[slot] = std::monostate{};
    m_freed.insert(slot);
}

} // namespace pelkora::wmf
