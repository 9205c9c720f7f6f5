#pragma once
// Handles of the three variables of candidate lists, kept in a small table by
// the list's keys and the shape of the object they are read on: thousands of
// actors of a few shapes step through the same few lists each AI step, and an
// actor then finds a list's variables without searching its tables, even when
// actors of different shapes take turns. A slot taken by another list or shape
// starts again. The AI steps on the main thread only.

#include "actors/candidates/CandidateListKeys.h"
#include "objects/variables/HashKey.h"
#include "objects/variables/VariableHandle.h"
#include "objects/variables/VariableShape.h"
#include "objects/variables/VariableTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

template <typename Entry> struct CandidateListHandles
{
    CandidateListHandles(const CandidateListKeys& listKeys, uint64_t shapeId)
        : keys(listKeys), shapeId(shapeId), entries(listKeys.list), values(listKeys.values),
          cursor(listKeys.cursor)
    {
    }

    // The handles of the list with the keys, for objects of the shape. Shape ids are never
    // reused, so a slot of a released shape is only ever taken over.
    static CandidateListHandles& For(const CandidateListKeys& keys, const VariableShape& shape)
    {
        static std::array<std::optional<CandidateListHandles>, kSlots> table;
        std::optional<CandidateListHandles>& slot = table[SlotOf(keys.list, shape.Id())];
        if (!slot || slot->shapeId != shape.Id() || slot->keys != keys)
        {
            slot.emplace(keys, shape.Id());
        }
        return *slot;
    }

    CandidateListKeys keys;
    uint64_t shapeId;
    VariableHandle<STDvector<Entry>> entries;
    VariableHandle<STDvector<float>> values;
    VariableHandle<uint32_t> cursor;

private:
    static constexpr int kSlotBits = 7;
    static constexpr size_t kSlots = size_t{1} << kSlotBits;

    static size_t SlotOf(HashKey list, uint64_t shapeId)
    {
        constexpr uint64_t kGolden = 0x9E3779B97F4A7C15u;
        return ((uint64_t{list} * kGolden + shapeId) * kGolden) >> (64 - kSlotBits);
    }
};
