/*
 * Holds a set of agents of one mesh and finds those near a box through a grid of square cells. The
 * agents are not owned; each is told when it joins or leaves, and reports its moves. For each
 * shape asked about, an obstacle field is cached with the version of the set it matches. Add,
 * Remove and Moved update the grid first, then Patch brings current fields along to the next
 * version; a field left behind stays stale until Rebuild fills it anew.
 */
#include "platform/pathfinding/AgentCollection.h"

#include <algorithm>

#include "platform/pathfinding/Agent.h"
#include "platform/pathfinding/Shape.h"
#include "platform/pathfinding/mesh/Mesh.h"
#include "platform/pathfinding/search/ObstacleField.h"

namespace pathfinding {

namespace {

// Rounds down for a positive divisor, where plain division rounds toward zero and would merge the
// cells on both sides of 0. With divisor 10, -1 and -10 give -1 and -11 gives -2. The 64-bit step
// keeps the negation of the lowest int32_t from overflowing.
int32_t FloorDiv(int32_t value, int32_t divisor)
{
    return value >= 0 ? value / divisor : -((-int64_t(value) + divisor - 1) / divisor);
}

uint64_t CellKey(int32_t x, int32_t y)
{
    // Going through uint32_t keeps a negative y from spreading its sign bits over x: (1, -1)
    // becomes 0x00000001FFFFFFFF.
    return (uint64_t(uint32_t(x)) << 32) | uint32_t(y);
}

} // namespace

AgentCollection::AgentCollection(Mesh& mesh) : mesh_(mesh) {}

AgentCollection::~AgentCollection()
{
    // Agents outlive the collection, so each must forget it or its next move would call a dead
    // object.
    for (Agent* agent : agents_)
    {
        agent->Leave(this);
    }
}

// Both edges count: with cells of 10, a box from 5 to 10 visits cells 0 and 1.
template <class F> void AgentCollection::ForCells(const Box& box, F&& visit)
{
    const int32_t x0 = FloorDiv(box.minX, kCellSize);
    const int32_t x1 = FloorDiv(box.maxX, kCellSize);
    const int32_t y0 = FloorDiv(box.minY, kCellSize);
    const int32_t y1 = FloorDiv(box.maxY, kCellSize);
    for (int32_t y = y0; y <= y1; ++y)
    {
        for (int32_t x = x0; x <= x1; ++x)
        {
            visit(CellKey(x, y));
        }
    }
}

int64_t AgentCollection::CellCount(const Box& box)
{
    return (int64_t(FloorDiv(box.maxX, kCellSize)) - FloorDiv(box.minX, kCellSize) + 1) *
           (int64_t(FloorDiv(box.maxY, kCellSize)) - FloorDiv(box.minY, kCellSize) + 1);
}

// An agent over too many cells goes into one list that grid searches scan in full, which bounds
// the cost of a move.
void AgentCollection::Insert(Agent* agent, const Box& footprint)
{
    if (CellCount(footprint) > kMaxCellsPerAgent)
    {
        large_.push_back(agent);
        return;
    }
    ForCells(footprint, [&](uint64_t key) { cells_[key].push_back(agent); });
}

// Needs the very box given to Insert: it decides between the list and the grid, and names the
// cells to clear.
void AgentCollection::Erase(Agent* agent, const Box& footprint)
{
    if (CellCount(footprint) > kMaxCellsPerAgent)
    {
        std::erase(large_, agent);
        return;
    }
    ForCells(footprint, [&](uint64_t key) {
        auto it = cells_.find(key);
        if (it == cells_.end())
        {
            return;
        }
        std::vector<Agent*>& list = it->second;
        auto found = std::find(list.begin(), list.end(), agent);
        // The last entry fills the gap; order within a cell is free because CollectNear sorts its
        // result.
        if (found != list.end())
        {
            *found = list.back();
            list.pop_back();
        }
        if (list.empty())
        {
            cells_.erase(it);
        }
    });
}

bool AgentCollection::Add(Agent* agent)
{
    if (agent == nullptr || &agent->OwnerMesh() != &mesh_ || Includes(agent))
    {
        return false;
    }
    // The size before push_back is the slot the agent is about to get.
    index_.emplace(agent, agents_.size());
    agents_.push_back(agent);
    Insert(agent, agent->Footprint());
    agent->Join(this);
    Patch(agent, false, true);
    return true;
}

bool AgentCollection::Remove(Agent* agent)
{
    auto it = index_.find(agent);
    if (it == index_.end())
    {
        return false;
    }
    const size_t slot = it->second;
    index_.erase(it);
    // The last agent fills the freed slot: removing A from A, B, C leaves C, B. If the removed
    // agent is itself the last, this is skipped, as it would put the erased index entry back.
    // Positions passed to At can thus change.
    if (slot + 1 != agents_.size())
    {
        agents_[slot] = agents_.back();
        index_[agents_[slot]] = slot;
    }
    agents_.pop_back();
    Erase(agent, agent->Footprint());
    agent->Leave(this);
    Patch(agent, true, false);
    return true;
}

Agent* AgentCollection::At(int32_t index) const
{
    return index >= 0 && index < Size() ? agents_[size_t(index)] : nullptr;
}

// The agent already stands at its new place, so the old box has to be passed in.
void AgentCollection::Moved(Agent* agent, const Box& oldFootprint)
{
    Erase(agent, oldFootprint);
    Insert(agent, agent->Footprint());
    Patch(agent, true, true);
}

void AgentCollection::Patch(Agent* agent, bool remove, bool add)
{
    const uint64_t next = version_ + 1;
    for (CachedField& cached : fields_)
    {
        // A field that already missed a change cannot be mended by this one alone.
        if (!cached.field || cached.version != version_)
        {
            continue;
        }
        ObstacleField& field = *cached.field;
        // Past this many patches the field is left behind for a rebuild: with 80 polygons the
        // limit is 16 + 10 = 26.
        if (field.PatchCount() >= 16 + field.PolygonCount() / 8)
        {
            continue;
        }
        // Removal goes by agent alone, so on a move the old polygon goes before the new one is
        // added.
        if (remove)
        {
            field.RemoveAgent(agent);
        }
        if (add)
        {
            field.AppendAgent(MinkowskiSum(agent->GetShape().Outline(), cached.reflected),
                              agent->Point(), agent, [this](Vec2 p) { return mesh_.OnGround(p); });
        }
        cached.version = next;
    }
    version_ = next;
    // The remembered field may be one that was skipped above.
    lastField_ = nullptr;
}

void AgentCollection::ForgetShapes(const std::vector<uint32_t>& ids) const
{
    std::erase_if(fields_, [&](const CachedField& cached) {
        return std::find(ids.begin(), ids.end(), cached.shapeId) != ids.end();
    });
    // It could point to a field just destroyed.
    lastField_ = nullptr;
}

void AgentCollection::CollectNear(const Box& box, std::vector<Agent*>& out) const
{
    const size_t first = out.size();
    auto take = [&](Agent* agent) {
        // Sharing a cell does not mean touching the box, so the footprint itself is tested.
        if (agent->Footprint().Overlaps(box))
        {
            out.push_back(agent);
        }
    };
    // A box over more cells than there are agents is answered by looking at every agent.
    if (CellCount(box) > int64_t(agents_.size()))
    {
        std::for_each(agents_.begin(), agents_.end(), take);
    }
    else
    {
        ForCells(box, [&](uint64_t key) {
            auto it = cells_.find(key);
            if (it != cells_.end())
            {
                std::for_each(it->second.begin(), it->second.end(), take);
            }
        });
        std::for_each(large_.begin(), large_.end(), take);
    }
    // An agent spanning several cells is taken once for each, so duplicates are removed. Only the
    // part added here is sorted, by address; what the caller already had in out stays untouched.
    std::sort(out.begin() + std::ptrdiff_t(first), out.end());
    out.erase(std::unique(out.begin() + std::ptrdiff_t(first), out.end()), out.end());
}

const ObstacleField& AgentCollection::Rebuild(const Shape& shape) const
{
    CachedField* found = Cached(shape.Id());
    CachedField& cached = found ? *found : fields_.emplace_back(CachedField{.shapeId = shape.Id()});
    if (!cached.field)
    {
        cached.field = std::make_unique<ObstacleField>();
        // Patch has no Shape at hand, only the entry, so the reflected outline is kept with it.
        cached.reflected.assign(shape.Reflected().begin(), shape.Reflected().end());
    }
    cached.field->Clear();
    // Computed afresh rather than through the mesh's cache of outline pairs: the field keeps
    // its own copy, and a big collection would fill that cache for every shape.
    for (Agent* agent : agents_)
    {
        cached.field->AddPolygon(MinkowskiSum(agent->GetShape().Outline(), shape.Reflected()),
                                 agent->Point(), agent);
    }
    mesh_.FinishSearchField(*cached.field);
    // Marked current, so the next change can patch the field in place. The field sits behind its
    // own pointer and keeps its address when fields_ grows.
    cached.version = version_;
    Remember(shape.Id(), cached.field.get());
    return *cached.field;
}

// An estimate: map entries count as a flat 32 or 48 bytes, and the agent lists inside the cells
// are not added.
size_t AgentCollection::MemoryBytes() const
{
    size_t bytes = agents_.capacity() * sizeof(Agent*) + index_.size() * 32 + cells_.size() * 48;
    for (const CachedField& cached : fields_)
    {
        bytes += cached.field ? cached.field->MemoryBytes() : 0;
    }
    return bytes;
}

} // namespace pathfinding
