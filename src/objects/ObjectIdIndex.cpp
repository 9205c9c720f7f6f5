#include "objects/ObjectIdIndex.h"

#include <bit>
#include <utility>

size_t ObjectIdIndex::SlotOf(uint32_t id) const
{
    size_t at = Home(id);
    while (m_slots[at].object && m_slots[at].id != id)
    {
        at = Next(at);
    }
    return at;
}

void ObjectIdIndex::Insert(uint32_t id, GameObject* object)
{
    // At most half the slots in use keeps the probes short.
    if (2 * (m_count + 1) > m_slots.size())
    {
        Grow();
    }
    Slot& slot = m_slots[SlotOf(id)];
    if (!slot.object)
    {
        ++m_count;
    }
    slot = Slot{id, object};
}

void ObjectIdIndex::Erase(uint32_t id)
{
    if (m_slots.empty())
    {
        return;
    }
    size_t hole = SlotOf(id);
    if (!m_slots[hole].object)
    {
        return;
    }
    // Moves back each later entry of the run whose probe passes the hole, so
    // that no search stops at the hole short of its entry.
    for (size_t at = Next(hole); m_slots[at].object; at = Next(at))
    {
        const size_t mask = m_slots.size() - 1;
        const size_t fromHome = (at - Home(m_slots[at].id)) & mask;
        if (fromHome >= ((at - hole) & mask))
        {
            m_slots[hole] = m_slots[at];
            hole = at;
        }
    }
    m_slots[hole] = Slot{};
    --m_count;
}

void ObjectIdIndex::Clear()
{
    m_slots = {};
    m_count = 0;
    m_shift = 64;
}

void ObjectIdIndex::Grow()
{
    const size_t size = m_slots.empty() ? 16 : 2 * m_slots.size();
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(size));
    m_shift = 64 - static_cast<uint32_t>(std::countr_zero(size));
    m_count = 0;
    for (const Slot& slot : old)
    {
        if (slot.object)
        {
            Insert(slot.id, slot.object);
        }
    }
}
