#pragma once
// The fixed places of the variables that the AI step reads on every object and
// step. Their values lie together at the start of the value block, in the
// first chunk, so that a step touches a few neighbouring cache lines of an
// object instead of lines spread over its whole block. Every other variable
// lies after the first chunk, which is therefore reserved for these places:
// a place is given once and never changes, so a shape built before a later
// declaration stays valid.

#include "objects/variables/HashKey.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>

class VariableHotPlaces
{
public:
    static constexpr uint32_t kMissing = UINT32_MAX;

    // Gives the variable of table type and key the next free place of the
    // first chunk, aligned for its type; false when the chunk has no room
    // left. A variable declared before keeps its place.
    static bool Declare(size_t type, HashKey key);
    // The variable's place, or kMissing when it has none.
    static uint32_t Find(size_t type, HashKey key);

private:
    static VariableHotPlaces& Instance();

    std::mutex m_mutex;
    std::unordered_map<uint64_t, uint32_t> m_places;
    size_t m_end = 0;
};
