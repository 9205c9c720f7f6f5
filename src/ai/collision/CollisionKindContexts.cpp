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

int32_t ContextsClampToMesh(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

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

void CollisionKindContexts::Build()
{
    iMesh* mesh = ground.Mesh();
    for (std::string_view kind : CollisionNames::kKinds)
    {
        obstacleSets[std::string(kind)] = mesh->newObstacleSet();
    }
    for (std::string_view kind : CollisionNames::kKinds)
    {
        fixedContexts[std::string(kind)] = mesh->newContext();
    }
    for (std::string_view kind : CollisionNames::kKinds)
    {
        fullContexts[std::string(kind)] = mesh->newContext();
    }
    for (std::string_view kind : CollisionNames::kKinds)
    {
        const std::string key(kind);
        iObstacleSet* set = obstacleSets[key];
        fullContexts[key]->addObstacleSet(set);
        fixedContexts[key]->addObstacleSet(set);
    }
}

void CollisionKindContexts::Release()
{
    for (std::string_view kind : CollisionNames::kKinds)
    {
        const std::string key(kind);
        const auto set = obstacleSets.find(key);
        if (set == obstacleSets.end() || !set->second)
        {
            continue;
        }
        if (iContext* context = fullContexts[key])
        {
            context->removeObstacleSet(set->second);
        }
        if (iContext* context = fixedContexts[key])
        {
            context->removeObstacleSet(set->second);
        }
    }
    for (auto& [kind, set] : obstacleSets)
    {
        if (set)
        {
            set->destroy();
        }
    }
    obstacleSets.clear();
    for (auto* map : {&fixedContexts, &fullContexts})
    {
        for (auto& [kind, context] : *map)
        {
            if (context)
            {
                context->destroy();
            }
        }
        map->clear();
    }
}

iContext* CollisionKindContexts::GetKindContext(std::string_view kind, bool full) const
{
    if (kind.empty())
    {
        return nullptr;
    }
    const auto& contexts = full ? fullContexts : fixedContexts;
    const auto found = contexts.find(std::string(kind));
    return found == contexts.end() ? nullptr : found->second;
}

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
    const auto found = obstacleSets.find(std::string(kind));
    if (found == obstacleSets.end())
    {
        return nullptr;
    }
    iContext* context = object->colliderContext;
    iObstacleSet* kindSet = found->second;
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
        top = translation.z + 2.0f * object->GetVariable<NiPoint3>(DIMENSION).z;
        groundHeight = TERRAIN().GetHeight(translation.x, translation.y, true);
    }
    const STDvector<String> kinds = object->GetVariable<STDvector<String>>(COLLISIONCONTEXTADD);
    for (const String& kind : kinds)
    {
        iContext* context = GetKindContext(kind, full);
        if (context == nullptr)
        {
            continue;
        }
        if (full)
        {
            context->addAgent(agent);
            continue;
        }
        if (heightRule)
        {
            const float maxBase = ContextsKindLimit(maxBaseHeight, kind);
            const float minTop = ContextsKindLimit(minTopHeight, kind);
            if ((maxBase > 0.0f && base > groundHeight + maxBase) ||
                (minTop > 0.0f && groundHeight + minTop > top))
            {
                continue;
            }
        }
        if (iObstacleSet* set = ContextsFirstSet(*context))
        {
            set->addAgent(agent);
        }
    }
}

void CollisionKindContexts::RemoveFromKindContexts(iAgent* agent, bool full,
                                                   const GameObjectPtr& object) const
{
    if (!object || agent == nullptr || !object->HasVariable<STDvector<String>>(COLLISIONCONTEXTADD))
    {
        return;
    }
    const STDvector<String> kinds = object->GetVariable<STDvector<String>>(COLLISIONCONTEXTADD);
    for (const String& kind : kinds)
    {
        iContext* context = GetKindContext(kind, full);
        if (context == nullptr)
        {
            continue;
        }
        if (full)
        {
            if (context->includes(agent))
            {
                context->removeAgent(agent);
            }
        }
        else if (iObstacleSet* set = ContextsFirstSet(*context); set && set->includes(agent))
        {
            set->removeAgent(agent);
        }
    }
}
