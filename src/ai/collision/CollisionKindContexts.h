#pragma once
// The obstacle set and the two contexts of each collision kind (fixed: the set only; full:
// the set plus the agents of obstacles that are not ground-fixed), which of them see an
// agent, the standing-height limits of the kinds, and the query region of a context.

#include "ai/collision/CollisionNames.h"
#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

class CollisionGroundMesh;

class CollisionKindContexts
{
public:
    explicit CollisionKindContexts(const CollisionGroundMesh& ground);
    CollisionKindContexts(const CollisionKindContexts&) = delete;
    CollisionKindContexts& operator=(const CollisionKindContexts&) = delete;

    // The sets and contexts of every kind on the ground mesh, and the frees of them.
    void Build();
    void Release();

    // The standing-height limits of the height rule for a kind: 200 and 5.
    void SetDefaultMaxBaseHeight(std::string_view kind);
    void SetDefaultMinTopHeight(std::string_view kind);

    iContext* GetKindContext(std::string_view kind, bool full) const;
    // The context a query of the object works in: the kind's fixed context, or with own the
    // object's collider context holding the kind's obstacle set.
    iContext* GetQueryContext(std::string_view kind, const GameObjectPtr& object, bool own) const;
    // Bounds the path searches in the context; only they read the region, so they alone
    // apply it, just before they search.
    void ApplyQueryRegion(iContext* context, const cPosition& position) const;
    // Puts the agent into (or takes it out of) the full contexts, or with full false the
    // obstacle sets, of the kinds that the object's COLLISIONCONTEXTADD names.
    void AddToKindContexts(iAgent* agent, bool full, const GameObjectPtr& object) const;
    void RemoveFromKindContexts(iAgent* agent, bool full, const GameObjectPtr& object) const;

    // Slots of the set and context tables.
    size_t TableSlots() const { return built ? 3 * kinds.size() : 0; }

    // The range and centre of the path searches' query region; callers set them around a
    // series of queries and restore them afterwards.
    int32_t GetQueryRange() const { return queryRange; }
    void SetQueryRange(int32_t range) { queryRange = range; }
    const cPosition& GetQueryCentre() const { return queryCentre; }
    void SetQueryCentre(const cPosition& centre) { queryCentre = centre; }

private:
    // The set and contexts of one kind.
    struct KindTables
    {
        iObstacleSet* set = nullptr;
        iContext* fixed = nullptr;
        iContext* full = nullptr;
    };

    // The tables of a kind while they are built, else null. Every move asks for its kind's
    // context, so the few kinds are searched by name instead of hashing a copy of it.
    const KindTables* TablesOf(std::string_view kind) const;
    // Calls visit(kind, context) for each kind of the object's COLLISIONCONTEXTADD that has
    // a context (full, or the fixed one).
    template <typename Visit>
    void ForEachKindContext(GameObject& object, bool full, Visit visit) const;

    const CollisionGroundMesh& ground;
    // In the order of CollisionNames::kKinds.
    std::array<KindTables, CollisionNames::kKinds.size()> kinds;
    bool built = false;
    std::unordered_map<std::string, float> maxBaseHeight;
    std::unordered_map<std::string, float> minTopHeight;
    int32_t queryRange = 0;
    cPosition queryCentre;
};
