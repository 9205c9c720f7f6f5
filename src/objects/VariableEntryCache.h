#pragma once
// The entry addresses of the variables an object looked up last, so that a
// repeated lookup skips the hash table. The tables are node based: an entry's
// address stays valid across inserts and rehashes, and only the erase of its
// key ends it, so the object forgets a key here before it erases it.
//
// A variable found missing is kept too, as Absent(): the motion step asks for
// many variables that a given object does not carry. An insert ends that, so
// the object forgets the key when it adds a variable, and forgets every kept
// absence of a table when it hands the table out for writing.
//
// Four-way set associative, indexed by table and key (a walker's motion step
// reads many variables, present and missing, and two ways dropped too many of
// them); a new address goes to the first way and pushes the others one way on,
// dropping the last. A key is kept again only after its lookup found nothing
// kept, and forgetting clears every way of a key, so only the first way of a
// key can hold an address. Main thread only, like the object itself.

#include "objects/HashKey.h"
#include "objects/VariableTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>

class VariableEntryCache
{
public:
    // Marks a key kept as missing from its table.
    static const void* Absent() { return &kAbsentMark; }

    // The kept address of the table's entry of key, Absent() when the key was
    // kept as missing, or null when nothing is kept.
    const void* Find(size_t table, HashKey key) const
    {
        if (!Cacheable(key))
        {
            return nullptr;
        }
        const uint32_t tag = TagOf(table, key);
        const size_t first = FirstWayOf(tag);
        for (size_t way = first; way < first + kWays; ++way)
        {
            if (m_tags[way] == tag)
            {
                return m_entries[way];
            }
        }
        return nullptr;
    }

    void Keep(size_t table, HashKey key, const void* entry)
    {
        if (!Cacheable(key))
        {
            return;
        }
        const uint32_t tag = TagOf(table, key);
        const size_t first = FirstWayOf(tag);
        for (size_t way = first + kWays - 1; way > first; --way)
        {
            m_tags[way] = m_tags[way - 1];
            m_entries[way] = m_entries[way - 1];
        }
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

    // Forgets every key of the table kept as missing.
    void ForgetAbsent(size_t table)
    {
        for (size_t line = 0; line < kLines; ++line)
        {
            if (m_entries[line] == Absent() && (m_tags[line] & kTableMask) == table)
            {
                m_entries[line] = nullptr;
            }
        }
    }

private:
    static constexpr char kAbsentMark = 0;
    static constexpr size_t kWays = 4;
    static constexpr size_t kSetBits = 6;
    static constexpr size_t kLines = kWays << kSetBits;
    static constexpr uint32_t kTableBits = 6;
    static constexpr uint32_t kTableMask = (1u << kTableBits) - 1;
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
