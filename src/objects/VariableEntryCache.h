#pragma once
// The entry addresses of the variables an object looked up last, so that a
// repeated lookup skips the hash table. The tables are node based: an entry's
// address stays valid across inserts and rehashes, and only the erase of its
// key ends it, so the object forgets a key here before it erases it. Missing
// variables are not kept, so an insert needs no notice.
//
// Two-way set associative, indexed by table and key; a new address goes to the
// first way and pushes the one there into the second. Main thread only, like
// the object itself.

#include "objects/HashKey.h"
#include "objects/VariableTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>

class VariableEntryCache
{
public:
    // The kept address of the table's entry of key, or null.
    const void* Find(size_t table, HashKey key) const
    {
        if (!Cacheable(key))
        {
            return nullptr;
        }
        const uint32_t tag = TagOf(table, key);
        const size_t first = FirstWayOf(tag);
        if (m_tags[first] == tag && m_entries[first])
        {
            return m_entries[first];
        }
        return m_tags[first + 1] == tag ? m_entries[first + 1] : nullptr;
    }

    void Keep(size_t table, HashKey key, const void* entry)
    {
        if (!Cacheable(key))
        {
            return;
        }
        const uint32_t tag = TagOf(table, key);
        const size_t first = FirstWayOf(tag);
        m_tags[first + 1] = m_tags[first];
        m_entries[first + 1] = m_entries[first];
        m_tags[first] = tag;
        m_entries[first] = entry;
    }

    void Forget(size_t table, HashKey key)
    {
        if (!Cacheable(key))
        {
            return;
        }
        const uint32_t tag = TagOf(table, key);
        const size_t first = FirstWayOf(tag);
        for (size_t way = first; way < first + kWays; ++way)
        {
            if (m_tags[way] == tag)
            {
                m_entries[way] = nullptr;
            }
        }
    }

private:
    static constexpr size_t kWays = 2;
    static constexpr size_t kSetBits = 6;
    static constexpr size_t kLines = kWays << kSetBits;
    static constexpr uint32_t kTableBits = 6;
    static_assert(kVariableTableCount <= (1u << kTableBits));

    // Keys above the tag's range (never in practice: keys count the interned
    // names) are neither kept nor looked for, so their tags cannot alias.
    static bool Cacheable(HashKey key) { return key < (1u << (32 - kTableBits)); }

    static uint32_t TagOf(size_t table, HashKey key)
    {
        return (key << kTableBits) | static_cast<uint32_t>(table);
    }

    static size_t FirstWayOf(uint32_t tag)
    {
        // Fibonacci hashing spreads the dense keys over the sets.
        return static_cast<size_t>((tag * 0x9E3779B1u) >> (32 - kSetBits)) * kWays;
    }

    std::array<uint32_t, kLines> m_tags{};
    std::array<const void*, kLines> m_entries{};
};
