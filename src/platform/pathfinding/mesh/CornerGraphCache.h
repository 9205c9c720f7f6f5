#pragma once
// The corner graphs of the field sets searched last. A graph belongs to the fields' stamps (and
// to the ignored agent when it stands in them), so a change of any obstacle, a move, or another
// context or shape leads to another graph; graphs not used for a while are dropped.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/pathfinding/mesh/CornerGraph.h"

namespace pathfinding {

class Agent;
class ObstacleField;

class CornerGraphCache
{
public:
    CornerGraph& For(std::span<const ObstacleField* const> fields, const Agent* ignore);
    void Clear() { graphs_.clear(); }
    size_t MemoryBytes() const;

private:
    static constexpr size_t kGraphs = 8;
    // The most recently used first.
    std::vector<std::unique_ptr<CornerGraph>> graphs_;
    std::vector<uint64_t> key_;
};

} // namespace pathfinding
