#pragma once
// Values kept by object id. The object manager hands ids out in sequence, so
// ids lie close together: those below a bound sit in a table indexed by the id,
// found without a search and packed next to the values of the objects made
// before and after; larger ids go to a hash map.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

template <typename T> class ObjectIdTable
{
public:
    // Ids below this are kept in the table: at most this many slots.
    static constexpr uint32_t kTableIds = 1u << 20;

    // The value under the id, or null.
    T* Find(uint32_t id)
    {
        if (id < kTableIds)
        {
            if (id >= m_slots.size() || !m_slots[id].used)
            {
                return nullptr;
            }
            return &m_slots[id].value;
        }
        const auto found = m_large.find(id);
        return found == m_large.end() ? nullptr : &found->second;
    }

    // Puts the value under the id, in place of one kept there before.
    void Put(uint32_t id, T value)
    {
        if (id >= kTableIds)
        {
            m_large.insert_or_assign(id, std::move(value));
            return;
        }
        if (id >= m_slots.size())
        {
            m_slots.resize(size_t{id} + 1);
        }
        m_slots[id] = Slot{std::move(value), true};
    }

    // Takes the id out; nothing happens when it is not kept.
    void Erase(uint32_t id)
    {
        if (id >= kTableIds)
        {
            m_large.erase(id);
        }
        else if (id < m_slots.size())
        {
            m_slots[id] = Slot{};
        }
    }

    // Calls visit(value) for every value kept.
    template <typename Visit> void ForEach(Visit&& visit)
    {
        for (Slot& slot : m_slots)
        {
            if (slot.used)
            {
                visit(slot.value);
            }
        }
        for (auto& [id, value] : m_large)
        {
            visit(value);
        }
    }

private:
    struct Slot
    {
        T value{};
        bool used = false;
    };

    std::vector<Slot> m_slots;
    std::unordered_map<uint32_t, T> m_large;
};
