#include "platform/pathfinding/mesh/CornerGraphCache.h"

#include <algorithm>

#include "platform/pathfinding/search/ObstacleField.h"

namespace pathfinding {

CornerGraph& CornerGraphCache::For(std::span<const ObstacleField* const> fields,
                                   const Agent* ignore)
{
    // The key is made in a buffer kept for it: most searches find their graph.
    std::vector<uint64_t>& key = key_;
    key.clear();
    bool ignoreCounts = false;
    for (const ObstacleField* field : fields)
    {
        key.push_back(field->Stamp());
        ignoreCounts |= ignore != nullptr && field->HoldsAgent(ignore);
    }
    // Ignoring an agent frees what its obstacle blocks, so its searches have a graph of their own.
    key.push_back(ignoreCounts ? uint64_t(reinterpret_cast<uintptr_t>(ignore)) : 0);
    auto it = std::find_if(graphs_.begin(), graphs_.end(),
                           [&](const auto& graph) { return graph->Key() == key; });
    if (it == graphs_.end())
    {
        if (graphs_.size() == kGraphs)
        {
            graphs_.pop_back();
        }
        graphs_.push_back(std::make_unique<CornerGraph>(key));
        it = graphs_.end() - 1;
    }
    std::rotate(graphs_.begin(), it, it + 1);
    return *graphs_.front();
}

size_t CornerGraphCache::MemoryBytes() const
{
    size_t bytes = graphs_.capacity() * sizeof(graphs_[0]);
    for (const auto& graph : graphs_)
    {
        bytes += graph->MemoryBytes();
    }
    return bytes;
}

} // namespace pathfinding
