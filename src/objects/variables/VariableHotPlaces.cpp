#include "objects/variables/VariableHotPlaces.h"

#include "objects/variables/VariableBlock.h"
#include "objects/variables/VariableTypeOps.h"

namespace {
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
    const size_t offset = (places.m_end + ops.align - 1) / ops.align * ops.align;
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
    places.m_runs.emplace(TagOf(type, key), run);
}

uint32_t VariableHotPlaces::RunOf(size_t type, HashKey key)
{
    VariableHotPlaces& places = Instance();
    std::lock_guard lock(places.m_mutex);
    const auto found = places.m_runs.find(TagOf(type, key));
    return found == places.m_runs.end() ? 0 : found->second;
}
