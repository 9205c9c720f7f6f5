/*
 * Builds an obstacle set and two contexts for each collision kind and decides which of them an
 * agent enters. Build links a kind's set into both its contexts, so an agent put into the set is
 * seen through either, while one added to the full context is seen there alone. Lookups go by kind
 * name and give null until Build has run and again after Release. Agents must be removed with the
 * same full value they were added with. The query region is kept here too, but reaches a context
 * only through ApplyQueryRegion.
 */
#include "ai/collision/CollisionKindContexts.h"

#include "ai/collision/CollisionGroundMesh.h"
#include "ai/collision/CollisionNames.h"
#include "ai/terrain/TerrainImpl.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <limits>

namespace {

// The standing-height limits that start-up gives the walking kinds.
constexpr float kContextsDefaultMaxBaseHeight = 200.0f;
constexpr float kContextsDefaultMinTopHeight = 5.0f;

// The first obstacle set of a context, or null.
iObstacleSet* ContextsFirstSet(const iContext& context)
{
    return context.obstacleSetCount() > 0 ? context.obstacleSetAt(0) : nullptr;
}

// Keeps a region edge within the 32 bits of a mesh coordinate: 2147483000 + 1000 gives 2147484000,
// which becomes 2147483647.
int32_t ContextsClampToMesh(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// A kind without an entry has limit 0, which the height rule takes as no limit.
float ContextsKindLimit(const std::unordered_map<std::string, float>& limits, std::string_view kind)
{
    const auto found = limits.find(std::string(kind));
    return found == limits.end() ? 0.0f : found->second;
}

} // namespace

CollisionKindContexts::CollisionKindContexts(const CollisionGroundMesh& ground) : ground(ground)
{
    for (std::string_view kind : CollisionNames::kKinds)
    {
        maxBaseHeight.emplace(kind, 0.0f);
        minTopHeight.emplace(kind, 0.0f);
    }
}

void CollisionKindContexts::SetDefaultMaxBaseHeight(std::string_view kind)
{
    maxBaseHeight[std::string(kind)] = kContextsDefaultMaxBaseHeight;
}

void CollisionKindContexts::SetDefaultMinTopHeight(std::string_view kind)
{
    minTopHeight[std::string(kind)] = kContextsDefaultMinTopHeight;
}

// Uses the ground mesh without a null test, so the mesh must exist first. The pointers are
// overwritten, so Release has to come before another Build.
void CollisionKindContexts::Build()
{
    iMesh* mesh = ground.Mesh();
    for (KindTables& tables : kinds)
    {
        tables.set = mesh->newObstacleSet();
    }
    for (KindTables& tables : kinds)
    {
        tables.fixed = mesh->newContext();
    }
    for (KindTables& tables : kinds)
    {
        tables.full = mesh->newContext();
    }
    for (KindTables& tables : kinds)
    {
        tables.full->addObstacleSet(tables.set);
        tables.fixed->addObstacleSet(tables.set);
    }
    built = true;
}

void CollisionKindContexts::Release()
{
    if (!built)
    {
        return;
    }
    // Each set leaves both contexts of its kind before anything is destroyed, so neither still
    // holds a set that is gone.
    for (KindTables& tables : kinds)
    {
        if (!tables.set)
        {
            continue;
        }
        if (tables.full)
        {
            tables.full->removeObstacleSet(tables.set);
        }
        if (tables.fixed)
        {
            tables.fixed->removeObstacleSet(tables.set);
        }
    }
    for (KindTables& tables : kinds)
    {
        if (tables.set)
        {
            tables.set->destroy();
        }
    }
    for (iContext* KindTables::*context : {&KindTables::fixed, &KindTables::full})
    {
        for (KindTables& tables : kinds)
        {
            if (tables.*context)
            {
                (tables.*context)->destroy();
            }
        }
    }
    // The cleared pointers and flag make a second Release do nothing and a later Build start
    // afresh.
    kinds = {};
    built = false;
}

const CollisionKindContexts::KindTables*
CollisionKindContexts::TablesOf(std::string_view kind) const
{
    if (!built)
    {
        return nullptr;
    }
    // Length and first letter tell nearly every kind from the others before the names are
    // compared.
    for (size_t index = 0; index < kinds.size(); ++index)
    {
        const std::string_view name = CollisionNames::kKinds[index];
        if (name.size() == kind.size() && !kind.empty() && name[0] == kind[0] && name == kind)
        {
            return &kinds[index];
        }
    }
    return nullptr;
}

iContext* CollisionKindContexts::GetKindContext(std::string_view kind, bool full) const
{
    const KindTables* tables = TablesOf(kind);
    if (!tables)
    {
        return nullptr;
    }
    return full ? tables->full : tables->fixed;
}

// With own, the obstacle set in the collider context is exchanged if needed: after a query for
// visitor, one for staff takes the visitor set out and puts the staff set in, while the agents
// stay. The set remains after the query, so a repeat for the same kind changes nothing. An unknown
// kind gives null rather than another kind's obstacles.
iContext* CollisionKindContexts::GetQueryContext(std::string_view kind, const GameObjectPtr& object,
                                                 bool own) const
{
    if (kind.empty())
    {
        return nullptr;
    }
    if (!own)
    {
        return GetKindContext(kind, false);
    }
    if (!object || object->colliderContext == nullptr)
    {
        return nullptr;
    }
    const KindTables* tables = TablesOf(kind);
    if (!tables)
    {
        return nullptr;
    }
    iContext* context = object->colliderContext;
    iObstacleSet* kindSet = tables->set;
    if (kindSet == nullptr)
    {
        return context;
    }
    // The collider context holds the other actors as agents and, as its one set, the obstacles
    // of the kind asked for last.
    if (context->obstacleSetCount() > 0)
    {
        iObstacleSet* first = context->obstacleSetAt(0);
        if (first != kindSet)
        {
            context->removeObstacleSet(first);
            context->addObstacleSet(kindSet);
        }
    }
    else
    {
        context->addObstacleSet(kindSet);
    }
    return context;
}

// Sets a square around the centre: (1000, 2000) with range 500 gives 500, 1500, 1500, 2500. Range
// 0 has to clear the region, because the context may still carry that of an earlier search.
void CollisionKindContexts::ApplyQueryRegion(iContext* context, const cPosition& position) const
{
    if (context == nullptr)
    {
        return;
    }
    if (queryRange == 0)
    {
        context->clearQueryRegion();
        return;
    }
    const iMesh* mesh = ground.Mesh();
    // The set centre counts only while it is a valid place on the mesh; otherwise the region lies
    // around the position passed in. Without a mesh the cell number alone decides.
    const bool centreUsable =
        queryCentre.cell != -1 && (mesh == nullptr || mesh->isValidPosition(queryCentre));
    const cPosition& centre = centreUsable ? queryCentre : position;
    // Worked out in 64 bits: a wide range near the edge of the coordinates must not wrap.
    const int64_t range = queryRange;
    context->setQueryRegion(ContextsClampToMesh(int64_t{centre.x} - range),
                            ContextsClampToMesh(int64_t{centre.y} - range),
                            ContextsClampToMesh(int64_t{centre.x} + range),
                            ContextsClampToMesh(int64_t{centre.y} + range));
}

template <typename Visit>
void CollisionKindContexts::ForEachKindContext(GameObject& object, bool full, Visit visit) const
{
    // This list hides the member array of the same name. Being a copy, it stays the same whatever
    // visit does to the object.
    const STDvector<String> kinds = object.GetVariable<STDvector<String>>(COLLISIONCONTEXTADD);
    for (const String& kind : kinds)
    {
        if (iContext* context = GetKindContext(kind, full))
        {
            visit(kind, *context);
        }
    }
}

void CollisionKindContexts::AddToKindContexts(iAgent* agent, bool full,
                                              const GameObjectPtr& object) const
{
    if (!object || agent == nullptr || !object->HasVariable<STDvector<String>>(COLLISIONCONTEXTADD))
    {
        return;
    }
    // Rails that do not stand on the ground may pass over or under a kind's actors.
    const bool heightRule = object->GetFlag(OBSTACLE) && object->GetFlag(JAMBLESSRAIL);
    float base = 0.0f;
    float top = 0.0f;
    float groundHeight = 0.0f;
    if (!full && heightRule)
    {
        const NiPoint3 translation = object->GetVariable<NiPoint3>(TRANSLATION);
        base = translation.z;
        // DIMENSION.z counts as half the height, so the top lies two of them above the base.
        top = translation.z + 2.0f * object->GetVariable<NiPoint3>(DIMENSION).z;
        groundHeight = TERRAIN().GetHeight(translation.x, translation.y, true);
    }
    ForEachKindContext(*object, full, [&](const String& kind, iContext& context) {
        if (full)
        {
            context.addAgent(agent);
            return;
        }
        if (heightRule)
        {
            // With ground at 200 and a base limit of 200, a rail with its base at 450 is left out,
            // since 450 > 400. With a top limit of 5, one with its top at 204 is left out, since
            // 205 > 204.
            const float maxBase = ContextsKindLimit(maxBaseHeight, kind);
            const float minTop = ContextsKindLimit(minTopHeight, kind);
            if ((maxBase > 0.0f && base > groundHeight + maxBase) ||
                (minTop > 0.0f && groundHeight + minTop > top))
            {
                return;
            }
        }
        if (iObstacleSet* set = ContextsFirstSet(context))
        {
            set->addAgent(agent);
        }
    });
}

// Asks each context or set whether it holds the agent instead of repeating the height rule, whose
// heights and limits may have changed since the agent was added. COLLISIONCONTEXTADD must still
// name the same kinds, or the agent stays behind in one no longer named.
void CollisionKindContexts::RemoveFromKindContexts(iAgent* agent, bool full,
                                                   const GameObjectPtr& object) const
{
    if (!object || agent == nullptr || !object->HasVariable<STDvector<String>>(COLLISIONCONTEXTADD))
    {
        return;
    }
    ForEachKindContext(*object, full, [&](const String& /*kind*/, iContext& context) {
        if (full)
        {
            if (context.includes(agent))
            {
                context.removeAgent(agent);
            }
        }
        else if (iObstacleSet* set = ContextsFirstSet(context); set && set->includes(agent))
        {
            set->removeAgent(agent);
        }
    });
}
