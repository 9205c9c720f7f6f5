#pragma once
// The layout of the variables of game objects that carry the same variables
// in the same order. Shapes are interned and immutable, so thousands of
// objects share one, and its lookup table stays in the cache while the AI
// walks them. A shape maps (type, key) to the byte offset of the variable in
// the object's value block (VariableBlock) through a small open-addressing
// table. A variable keeps its offset while the object has it. One with a fixed
// place (VariableHotPlaces) goes there, in the block's first chunk; a member of
// a run (VariableHotPlaces) goes into the room kept for its run, which the
// first member brings for the others, side by side in the order they come; any
// other goes into the place a removed one of its type left, else after the
// others and after the first chunk, aligned for its type and within one chunk
// of the block. The offsets are thus apart from the order of the slots, which
// the walks over the variables, their copies and their saves follow.
//
// Adding or removing a variable moves an object to another shape; the shape
// keeps the moves taken from it, so that objects built alike find their next
// shape without building it again. A shape counts the stores that use it; the
// shapes none uses are released from time to time, as objects with ever new
// sets of variables would otherwise make shapes without bound. A table view
// over a store's shape is therefore valid only while the store keeps it.

#include "objects/variables/HashKey.h"
#include "objects/variables/VariableTypes.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

class VariableShape
{
public:
    static constexpr uint32_t kMissing = UINT32_MAX;

    struct Slot
    {
        HashKey key;
        uint32_t type;
        uint32_t offset;
    };
    // The place a removed variable left, for the next one of its type; a run
    // member's place carries its run above the table type, for the run's own.
    struct Hole
    {
        uint32_t type;
        uint32_t offset;
    };
    // The room kept for a run's members, from begin up to end; its free part starts at offset.
    struct RunRoom
    {
        uint32_t run;
        uint32_t begin;
        uint32_t offset;
        uint32_t end;
    };

    VariableShape(const VariableShape&) = delete;
    VariableShape& operator=(const VariableShape&) = delete;

    // The shape of an object without variables; never released.
    static const VariableShape& Empty();
    // Releases every shape no store uses, and the moves to them.
    static void ReleaseUnused();
    // The shapes kept, used or not yet released.
    static size_t Count();

    // A number no other shape ever had: unlike the address, which a released
    // shape leaves to a later one, it tells shapes apart for the life of the
    // program.
    uint64_t Id() const { return m_id; }

    // The offset of the variable of table type and key, or kMissing.
    uint32_t Find(size_t type, HashKey key) const
    {
        const Entry* entry = EntryOf(type, key);
        return entry ? entry->offset : kMissing;
    }

    // True when a variable of any type has the key.
    bool HasKey(HashKey key) const
    {
        const uint32_t stored = key + 1;
        for (size_t index = IndexOf(stored);; index = (index + 1) & m_mask)
        {
            if (m_keys[index] == stored)
            {
                return true;
            }
            if (m_keys[index] == 0)
            {
                return false;
            }
        }
    }

    // The place of the variable among the offsets of its type, or kMissing.
    uint32_t PlaceInType(size_t type, HashKey key) const;

    // A store takes this shape, which another store holds already, or leaves
    // it, without a move.
    void Hold() const { m_users.fetch_add(1, std::memory_order_relaxed); }
    void Drop() const { m_users.fetch_sub(1, std::memory_order_release); }

    // The shape with the variable added after the others; the caller makes
    // sure this one lacks it. The caller's use moves from this shape to it.
    const VariableShape& With(size_t type, HashKey key) const;
    // The shape without the variable; the caller makes sure this one has it.
    // The caller's use moves from this shape to it.
    const VariableShape& Without(size_t type, HashKey key) const;

    // Every variable, in the order in which they were added.
    const std::vector<Slot>& Slots() const { return m_slots; }
    const std::vector<Hole>& Holes() const { return m_holes; }
    const std::vector<RunRoom>& Rooms() const { return m_rooms; }
    // The offsets of the variables of one type, in the order in which they were added.
    std::span<const uint32_t> OffsetsOf(size_t type) const { return m_offsetsByType[type]; }
    // The end of the last variable in the block.
    size_t BlockSize() const { return m_blockSize; }
    // True when a variable lies in the block's first chunk, at a fixed place.
    bool UsesFirstChunk() const { return m_usesFirstChunk; }

private:
    struct Entry
    {
        uint64_t tag = 0; // 0: empty
        uint32_t offset = 0;
        uint32_t placeInType = 0;
    };

    friend class VariableShapeRegistry;
    VariableShape(uint64_t id, std::vector<Slot> slots, std::vector<Hole> holes,
                  std::vector<RunRoom> rooms, size_t blockSize);

    bool Unused() const { return m_users.load(std::memory_order_acquire) == 0; }

    // Never 0: the type is stored plus one.
    static uint64_t TagOf(size_t type, HashKey key)
    {
        return (static_cast<uint64_t>(key) << 8) | (type + 1);
    }
    size_t IndexOf(uint64_t tag) const
    {
        return static_cast<size_t>((tag * 0x9E3779B97F4A7C15ull) >> m_shift) & m_mask;
    }
    const Entry* EntryOf(size_t type, HashKey key) const
    {
        const uint64_t tag = TagOf(type, key);
        for (size_t index = IndexOf(tag);; index = (index + 1) & m_mask)
        {
            const Entry& entry = m_entries[index];
            if (entry.tag == tag)
            {
                return &entry;
            }
            if (entry.tag == 0)
            {
                return nullptr;
            }
        }
    }

    std::vector<Slot> m_slots;
    std::vector<Hole> m_holes;
    std::vector<RunRoom> m_rooms;
    std::array<std::vector<uint32_t>, kVariableTableCount> m_offsetsByType;
    // Beside the lookup table, which a handle reads when the id is new to it.
    uint64_t m_id;
    // A power of two of entries, at most half of them used.
    std::vector<Entry> m_entries;
    size_t m_mask = 0;
    int m_shift = 0;
    size_t m_blockSize = 0;
    bool m_usesFirstChunk = false;
    // The moves taken from this shape, by tag; removals have bit 7 set.
    mutable std::unordered_map<uint64_t, const VariableShape*> m_moves;
    // The keys of the variables, each once, whatever their types: an
    // open-addressing table as large as the lookup table, of the keys plus one
    // (a key is a position in the name cache, below UINT32_MAX), 0 for empty.
    std::vector<uint32_t> m_keys;
    // The stores on this shape. In a cache line of its own, apart from the
    // fields read on every lookup, as stores on other threads change it.
    alignas(64) mutable std::atomic<uint32_t> m_users{0};
};
