#pragma once
// Agents held by a context or an obstacle set, with a grid over their footprints that follows
// every move, and per query shape a cached field of their expanded outlines that is rebuilt only
// after the collection changed.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/pathfinding/Shape.h"
#include "platform/pathfinding/mesh/Geometry.h"

namespace pathfinding {

class Agent;
class Mesh;
class ObstacleField;

class AgentCollection
{
public:
    explicit AgentCollection(Mesh& mesh);
    ~AgentCollection();
    AgentCollection(const AgentCollection&) = delete;
    AgentCollection& operator=(const AgentCollection&) = delete;

    // False when the agent is already in (add), not in (remove), or belongs to another mesh.
    bool Add(Agent* agent);
    bool Remove(Agent* agent);
    bool Includes(const Agent* agent) const { return index_.contains(agent); }
    int32_t Size() const { return int32_t(agents_.size()); }
    // Changes with every change of the collection.
    uint64_t Version() const { return version_; }
    Agent* At(int32_t index) const;

    // Called by an agent of the collection when it moved from the old footprint.
    void Moved(Agent* agent, const Box& oldFootprint);

    // The agents whose footprints meet the box, each once.
    void CollectNear(const Box& box, std::vector<Agent*>& out) const;

    // The expanded outlines for the query shape with their search corners, rebuilt when stale.
    // Inline, as the AI makes sure of the fields before most of its collision queries and
    // nearly always finds them current.
    const ObstacleField& FieldFor(const Shape& shape) const
    {
        const ObstacleField* current = CurrentField(shape);
        return current != nullptr ? *current : Rebuild(shape);
    }
    // The cached field when it is current, else null.
    const ObstacleField* CurrentField(const Shape& shape) const
    {
        if (lastField_ != nullptr && lastShapeId_ == shape.Id())
        {
            return lastField_;
        }
        const CachedField* found = Cached(shape.Id());
        if (found == nullptr || found->version != version_ || !found->field)
        {
            return nullptr;
        }
        Remember(shape.Id(), found->field.get());
        return lastField_;
    }
    // Drops what is cached for shapes that are gone.
    void ForgetShapes(const std::vector<uint32_t>& ids) const;

    size_t MemoryBytes() const;
    Mesh& OwnerMesh() const { return mesh_; }

private:
    static constexpr int32_t kCellSize = 1024;
    // Agents whose footprint spans more cells than this are kept in a list of their own.
    static constexpr int64_t kMaxCellsPerAgent = 64;

    static int64_t CellCount(const Box& box);
    template <class F> static void ForCells(const Box& box, F&& visit);
    void Insert(Agent* agent, const Box& footprint);
    void Erase(Agent* agent, const Box& footprint);

    struct CachedField
    {
        uint32_t shapeId = 0;
        uint64_t version = 0;
        std::unique_ptr<ObstacleField> field;
        // The query shape turned through half a turn, for patching.
        std::vector<Vec2> reflected;
    };

    // What is cached for the query shape, or null.
    CachedField* Cached(uint32_t shapeId) const
    {
        for (CachedField& cached : fields_)
        {
            if (cached.shapeId == shapeId)
            {
                return &cached;
            }
        }
        return nullptr;
    }
    // Builds the field for the query shape afresh.
    const ObstacleField& Rebuild(const Shape& shape) const;
    void Remember(uint32_t shapeId, const ObstacleField* field) const
    {
        lastShapeId_ = shapeId;
        lastField_ = field;
    }

    // Brings the current cached fields up to date with a change of one agent, or lets them go
    // stale when they have been patched too often.
    void Patch(Agent* agent, bool remove, bool add);

    // What FieldFor and Size read first, as a query makes sure of the fields of every
    // collection of its context.
    Mesh& mesh_;
    std::vector<Agent*> agents_;
    uint64_t version_ = 1;
    // The current field found or built last, while the collection stays unchanged (null
    // after any change): a collider context's collection meets one query shape, and finds
    // its field here without reading the list.
    mutable const ObstacleField* lastField_ = nullptr;
    mutable uint32_t lastShapeId_ = 0;
    // By query shape. A collection meets few query shapes (the moving agents' size classes;
    // shapes that go are forgotten), and every collider context has a collection of its own:
    // a short list searched in place touches less memory than a hash table's buckets and nodes.
    mutable std::vector<CachedField> fields_;
    std::vector<Agent*> large_;
    std::unordered_map<const Agent*, size_t> index_;
    std::unordered_map<uint64_t, std::vector<Agent*>> cells_;
};

} // namespace pathfinding
