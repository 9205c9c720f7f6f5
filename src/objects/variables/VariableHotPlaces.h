#pragma once
// The fixed places of the variables that the AI step reads on every object and
// step. Their values lie together at the start of the value block, in the
// first chunk, so that a step touches a few neighbouring cache lines of an
// object instead of lines spread over its whole block. Every other variable
// lies after the first chunk, which is therefore reserved for these places:
// a place is given once and never changes, so a shape built before a later
// declaration stays valid. Variables whose keys are known only later (from a
// table built at start), or that the first chunk has no room for, are
// declared members of a run instead: they lie side by side after it.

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

    // Makes the variable of table type and key a member of the run (a number from 1): the
    // variables of a run that a step reads together lie side by side, in the room that an
    // object keeps for the run from the first member it gets. A variable stays in the run
    // it was first declared for.
    static void DeclareRun(size_t type, HashKey key, uint32_t run);
    // The variable's run, or 0 when it belongs to none.
    static uint32_t RunOf(size_t type, HashKey key);
    // The bytes that the run's members declared so far take side by side in any order:
    // each member's size rounded up to the largest alignment of a variable.
    static size_t RunBytes(uint32_t run);

private:
    static VariableHotPlaces& Instance();

    std::mutex m_mutex;
    std::unordered_map<uint64_t, uint32_t> m_places;
    std::unordered_map<uint64_t, uint32_t> m_runs;
    std::unordered_map<uint32_t, size_t> m_runBytes;
    size_t m_end = 0;
};
