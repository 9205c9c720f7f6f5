#pragma once
// Handles of the three variables of candidate lists, kept per list in a small
// table by the list's keys: thousands of actors step through the same few
// lists each AI step, and actors of one shape then find a list's variables
// without searching their tables. A slot taken by another list's keys starts
// again. The AI steps on the main thread only.

#include "actors/candidates/CandidateListKeys.h"
#include "objects/variables/HashKey.h"
#include "objects/variables/VariableHandle.h"
#include "objects/variables/VariableTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

template <typename Entry> struct CandidateListHandles
{
    explicit CandidateListHandles(const CandidateListKeys& listKeys)
        : keys(listKeys), entries(listKeys.list), values(listKeys.values), cursor(listKeys.cursor)
    {
    }

    // The handles of the list with the keys.
    static CandidateListHandles& For(const CandidateListKeys& keys)
    {
        static std::array<std::optional<CandidateListHandles>, kSlots> table;
        std::optional<CandidateListHandles>& slot = table[SlotOf(keys.list)];
        if (!slot || slot->keys != keys)
        {
            slot.emplace(keys);
        }
        return *slot;
    }

    CandidateListKeys keys;
    VariableHandle<STDvector<Entry>> entries;
    VariableHandle<STDvector<float>> values;
    VariableHandle<uint32_t> cursor;

private:
    static constexpr int kSlotBits = 6;
    static constexpr size_t kSlots = size_t{1} << kSlotBits;

    static size_t SlotOf(HashKey list)
    {
        return (uint32_t{list} * 0x9E3779B9u) >> (32 - kSlotBits);
    }
};
