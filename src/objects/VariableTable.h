#pragma once
// One typed variable table of a game object: key to entry, with the part of the
// standard map's interface the object model uses.
//
// The AI reads a few dozen variables of every object each step, so lookups must
// be cheap: the keys sit in one open-addressed index (linear probing, at most half
// full) beside the entries, and a lookup touches the index and then the entry.
// Entries never move once made (they live in chunks of doubling size), because
// callers keep references to variables while others are added. Iteration runs in
// the order the entries were made, a freed place being reused by the next new
// entry, so the order is the same in every run of the same operations.

#include "objects/HashKey.h"
#include "objects/VariableEntry.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

template <typename T> class VariableTable
{
public:
    using value_type = std::pair<const HashKey, VariableEntry<T>>;

    template <bool Const> class Iterator
    {
    public:
        using Table = std::conditional_t<Const, const VariableTable, VariableTable>;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;

        Iterator(Table* table, uint32_t slot) : m_table(table), m_slot(slot) { SkipFree(); }
        operator Iterator<true>() const requires(!Const) // NOLINT: converts as the map's does
        {
            return {m_table, m_slot};
        }

        reference operator*() const { return m_table->Slot(m_slot); }
        pointer operator->() const { return &m_table->Slot(m_slot); }
        Iterator& operator++()
        {
            ++m_slot;
            SkipFree();
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_slot == other.m_slot; }

    private:
        void SkipFree()
        {
            while (m_slot < m_table->m_slotKeys.size() && m_table->m_slotKeys[m_slot] == kFree)
            {
                ++m_slot;
            }
        }

        Table* m_table;
        uint32_t m_slot;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    VariableTable() = default;
    VariableTable(const VariableTable& other) { CopyFrom(other); }
    VariableTable& operator=(const VariableTable& other)
    {
        if (this != &other)
        {
            clear();
            CopyFrom(other);
        }
        return *this;
    }
    VariableTable(VariableTable&& other) noexcept { Swap(other); }
    VariableTable& operator=(VariableTable&& other) noexcept
    {
        if (this != &other)
        {
            clear();
            Swap(other);
        }
        return *this;
    }
    ~VariableTable() { clear(); }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, SlotCount()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, SlotCount()}; }

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    iterator find(HashKey key)
    {
        const IndexEntry* found = FindIndex(key);
        return found ? iterator(this, found->slot) : end();
    }
    const_iterator find(HashKey key) const
    {
        const IndexEntry* found = FindIndex(key);
        return found ? const_iterator(this, found->slot) : end();
    }
    bool contains(HashKey key) const { return FindIndex(key) != nullptr; }

    // The entry under the key, or null: the lookup of the hot paths, which goes
    // from the index straight to the entry.
    VariableEntry<T>* FindEntry(HashKey key)
    {
        const IndexEntry* found = FindIndex(key);
        return found ? &found->entry->second : nullptr;
    }
    const VariableEntry<T>* FindEntry(HashKey key) const
    {
        const IndexEntry* found = FindIndex(key);
        return found ? &found->entry->second : nullptr;
    }

    VariableEntry<T>& at(HashKey key) { return Slot(CheckedSlot(key)).second; }
    const VariableEntry<T>& at(HashKey key) const { return Slot(CheckedSlot(key)).second; }
    VariableEntry<T>& operator[](HashKey key) { return try_emplace(key).first->second; }

    // Adds a zero entry under the key unless it is there; the entry and whether
    // it was added.
    std::pair<iterator, bool> try_emplace(HashKey key)
    {
        if (const IndexEntry* found = FindIndex(key))
        {
            return {iterator(this, found->slot), false};
        }
        if ((m_size + 1) * 2 > m_index.size())
        {
            Rehash(m_index.empty() ? kFirstIndexSize : m_index.size() * 2);
        }
        const uint32_t slot = NewSlot(key);
        InsertIndex(key, slot);
        ++m_size;
        return {iterator(this, slot), true};
    }

    // 1 when the key was there and its entry is gone, else 0.
    size_t erase(HashKey key)
    {
        if (m_index.empty())
        {
            return 0;
        }
        const size_t mask = m_index.size() - 1;
        size_t at = Home(key);
        while (m_index[at].key != key)
        {
            if (m_index[at].key == kFree)
            {
                return 0;
            }
            at = (at + 1) & mask;
        }
        const uint32_t slot = m_index[at].slot;
        RemoveIndexAt(at);
        std::destroy_at(&Slot(slot));
        m_slotKeys[slot] = kFree;
        m_freeSlots.push_back(slot);
        --m_size;
        return 1;
    }

    void clear()
    {
        for (uint32_t slot = 0; slot < SlotCount(); ++slot)
        {
            if (m_slotKeys[slot] != kFree)
            {
                std::destroy_at(&Slot(slot));
            }
        }
        m_slotKeys.clear();
        m_freeSlots.clear();
        m_chunks.clear();
        m_index.clear();
        m_size = 0;
    }

private:
    // A key no variable has: HashKeys count up from 0 through the interned names.
    static constexpr HashKey kFree = UINT32_MAX;
    static constexpr size_t kFirstIndexSize = 8;
    static constexpr size_t kFirstChunkSize = 4;

    // The entry's address beside its slot spares a lookup the way through the chunks.
    struct IndexEntry
    {
        HashKey key = kFree;
        uint32_t slot = 0;
        value_type* entry = nullptr;
    };
    struct alignas(value_type) RawSlot
    {
        std::byte bytes[sizeof(value_type)];
    };

    uint32_t SlotCount() const { return static_cast<uint32_t>(m_slotKeys.size()); }

    // Chunk c holds kFirstChunkSize << c slots, so slot s lies in the chunk
    // numbered by the bit width of s / kFirstChunkSize + 1, less one.
    value_type& Slot(uint32_t slot) const
    {
        const size_t block = slot / kFirstChunkSize + 1;
        const size_t chunk = static_cast<size_t>(std::bit_width(block)) - 1;
        const size_t first = kFirstChunkSize * ((size_t{1} << chunk) - 1);
        return *std::launder(reinterpret_cast<value_type*>(&m_chunks[chunk][slot - first]));
    }

    size_t Home(HashKey key) const
    {
        // Fibonacci hashing spreads the dense keys over the index.
        const uint32_t mixed = key * 2654435769u;
        return mixed >> (32 - std::countr_zero(m_index.size()));
    }

    const IndexEntry* FindIndex(HashKey key) const
    {
        if (m_index.empty())
        {
            return nullptr;
        }
        const size_t mask = m_index.size() - 1;
        for (size_t at = Home(key);; at = (at + 1) & mask)
        {
            const IndexEntry& entry = m_index[at];
            if (entry.key == key)
            {
                return &entry;
            }
            if (entry.key == kFree)
            {
                return nullptr;
            }
        }
    }

    uint32_t CheckedSlot(HashKey key) const
    {
        const IndexEntry* found = FindIndex(key);
        if (!found)
        {
            throw std::out_of_range("VariableTable::at: no variable under the key");
        }
        return found->slot;
    }

    uint32_t NewSlot(HashKey key)
    {
        uint32_t slot = 0;
        if (!m_freeSlots.empty())
        {
            slot = m_freeSlots.back();
            m_freeSlots.pop_back();
            m_slotKeys[slot] = key;
        }
        else
        {
            slot = SlotCount();
            const size_t capacity = kFirstChunkSize * ((size_t{1} << m_chunks.size()) - 1);
            if (slot == capacity)
            {
                m_chunks.push_back(std::make_unique<RawSlot[]>(kFirstChunkSize << m_chunks.size()));
            }
            m_slotKeys.push_back(key);
        }
        std::construct_at(&Slot(slot), key, VariableEntry<T>{});
        return slot;
    }

    void InsertIndex(HashKey key, uint32_t slot)
    {
        const size_t mask = m_index.size() - 1;
        size_t at = Home(key);
        while (m_index[at].key != kFree)
        {
            at = (at + 1) & mask;
        }
        m_index[at] = {key, slot, &Slot(slot)};
    }

    // Linear probing without tombstones: the entries after the hole that would
    // no longer be reachable from their home move back into it.
    void RemoveIndexAt(size_t hole)
    {
        const size_t mask = m_index.size() - 1;
        size_t at = hole;
        while (true)
        {
            at = (at + 1) & mask;
            if (m_index[at].key == kFree)
            {
                break;
            }
            const size_t home = Home(m_index[at].key);
            // Movable when its home does not lie cyclically in (hole, at].
            const bool homeBetween =
                hole < at ? (home > hole && home <= at) : (home > hole || home <= at);
            if (!homeBetween)
            {
                m_index[hole] = m_index[at];
                hole = at;
            }
        }
        m_index[hole] = IndexEntry{};
    }

    void Rehash(size_t indexSize)
    {
        std::vector<IndexEntry> old(indexSize);
        old.swap(m_index);
        for (const IndexEntry& entry : old)
        {
            if (entry.key != kFree)
            {
                InsertIndex(entry.key, entry.slot);
            }
        }
    }

    void CopyFrom(const VariableTable& other)
    {
        for (const auto& [key, entry] : other)
        {
            try_emplace(key).first->second = entry;
        }
    }

    void Swap(VariableTable& other) noexcept
    {
        m_slotKeys.swap(other.m_slotKeys);
        m_freeSlots.swap(other.m_freeSlots);
        m_chunks.swap(other.m_chunks);
        m_index.swap(other.m_index);
        std::swap(m_size, other.m_size);
    }

    // The key of every slot, kFree for a freed one.
    std::vector<HashKey> m_slotKeys;
    std::vector<uint32_t> m_freeSlots;
    std::vector<std::unique_ptr<RawSlot[]>> m_chunks;
    std::vector<IndexEntry> m_index;
    size_t m_size = 0;
};
