#pragma once
// The registry's lookup of objects by id: an open-addressing table of ids and
// object addresses, probed linearly from a multiplicative hash of the id. The
// AI step looks objects up by id several times per object step, which a
// node-based map answers with a division and a walk along a bucket's chain.
// The table owns nothing: the registry's map holds the objects' handles.

#include <cstddef>
#include <cstdint>
#include <vector>

class GameObject;

class ObjectIdIndex
{
public:
    // The object under the id, or null.
    GameObject* Find(uint32_t id) const
    {
        if (m_slots.empty())
        {
            return nullptr;
        }
        for (size_t at = Home(id);; at = Next(at))
        {
            const Slot& slot = m_slots[at];
            if (!slot.object || slot.id == id)
            {
                return slot.object;
            }
        }
    }

    // Puts the object under the id, in place of one listed there before.
    void Insert(uint32_t id, GameObject* object);
    // Takes the id out; nothing happens when it is not listed.
    void Erase(uint32_t id);
    void Clear();

    size_t GetCount() const { return m_count; }
    size_t GetBytes() const { return m_slots.capacity() * sizeof(Slot); }

private:
    // A slot without an object is free; an id may be any value, 0 included.
    struct Slot
    {
        uint32_t id = 0;
        GameObject* object = nullptr;
    };

    // The top bits of the product: ids that follow each other land far apart.
    size_t Home(uint32_t id) const
    {
        return static_cast<size_t>((id * 0x9E3779B97F4A7C15ull) >> m_shift);
    }
    size_t Next(size_t at) const { return (at + 1) & (m_slots.size() - 1); }
    // The slot of the id, or the free slot where its probe ends.
    size_t SlotOf(uint32_t id) const;
    // Doubles the table (at least 16 slots) and lists every object again.
    void Grow();

    std::vector<Slot> m_slots;
    size_t m_count = 0;
    uint32_t m_shift = 64;
};
