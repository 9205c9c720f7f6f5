/*
 * Hands out offsets in the first chunk by moving one end mark upward, and separately records each
 * run member and the bytes its run needs. Both maps of variables use the same tag of type and key,
 * and one mutex guards all the state. When a shape adds a variable, a fixed place found here wins
 * over its run.
 */
#include "objects/variables/VariableHotPlaces.h"

#include "objects/variables/VariableBlock.h"
#include "objects/variables/VariableTypeOps.h"
#include "objects/variables/VariableTypes.h"

#include <algorithm>

namespace {
// The widest alignment of a variable type: members of sizes rounded up to it lie side by
// side within the sum of those sizes, in any order.
size_t LargestAlign()
{
    static const size_t largest = [] {
        size_t align = 1;
        for (size_t type = 0; type < kVariableTableCount; ++type)
        {
            align = std::max(align, VariableTypeOpsOf(type).align);
        }
        return align;
    }();
    return largest;
}

// The type fills the low 8 bits, below the key: key 3 of type 2 gives 3 * 256 + 2 = 770.
uint64_t TagOf(size_t type, HashKey key)
{
    return (static_cast<uint64_t>(key) << 8) | type;
}
} // namespace

VariableHotPlaces& VariableHotPlaces::Instance()
{
    // Never destroyed: shapes may be made from static destructors.
    static auto* places = new VariableHotPlaces;
    return *places;
}

bool VariableHotPlaces::Declare(size_t type, HashKey key)
{
    VariableHotPlaces& places = Instance();
    std::lock_guard lock(places.m_mutex);
    const uint64_t tag = TagOf(type, key);
    if (places.m_places.contains(tag))
    {
        return true;
    }
    const VariableTypeOps& ops = VariableTypeOpsOf(type);
    // Rounded up to the alignment: with m_end 5 and align 4, (5 + 3) / 4 * 4 = 8.
    const size_t offset = (places.m_end + ops.align - 1) / ops.align * ops.align;
    // A refusal leaves m_end alone, so a smaller variable may still fit later.
    if (offset + ops.size > VariableBlock::kFirstChunk)
    {
        return false;
    }
    places.m_places.emplace(tag, static_cast<uint32_t>(offset));
    places.m_end = offset + ops.size;
    return true;
}

uint32_t VariableHotPlaces::Find(size_t type, HashKey key)
{
    VariableHotPlaces& places = Instance();
    std::lock_guard lock(places.m_mutex);
    const auto found = places.m_places.find(TagOf(type, key));
    return found == places.m_places.end() ? kMissing : found->second;
}

void VariableHotPlaces::DeclareRun(size_t type, HashKey key, uint32_t run)
{
    VariableHotPlaces& places = Instance();
    std::lock_guard lock(places.m_mutex);
    // Nothing is inserted for a known tag, so declaring a variable again, even for another run,
    // adds no bytes.
    if (places.m_runs.emplace(TagOf(type, key), run).second)
    {
        const size_t size = VariableTypeOpsOf(type).size;
        const size_t align = LargestAlign();
        places.m_runBytes[run] += (size + align - 1) / align * align;
    }
}

uint32_t VariableHotPlaces::RunOf(size_t type, HashKey key)
{
    VariableHotPlaces& places = Instance();
    std::lock_guard lock(places.m_mutex);
    const auto found = places.m_runs.find(TagOf(type, key));
    return found == places.m_runs.end() ? 0 : found->second;
}

// The sum grows with later declarations, so rooms made earlier may be smaller.
size_t VariableHotPlaces::RunBytes(uint32_t run)
{
    VariableHotPlaces& places = Instance();
    std::lock_guard lock(places.m_mutex);
    const auto found = places.m_runBytes.find(run);
    return found == places.m_runBytes.end() ? 0 : found->second;
}
