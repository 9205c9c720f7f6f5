// Which collision contexts see an object's agent: the kinds' full contexts while the object is
// loose, the kinds' obstacle sets while it is fixed to the ground; the context a query works
// in and its region; the rectangle of an obstacle; the end of an object's collision state; and
// the collider contexts through which linked actors block each other.
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Half extents beyond this cannot be turned and still fit mesh coordinates.
constexpr float kContextsMaxHalfExtent = 1073741824.0f;

// Truncates a finite value inside the 32-bit range; false for any other value, whose
// conversion would be undefined.
bool ContextsTruncate(float value, int32_t& out)
{
    // The negated comparison also refuses NaN, for which a plain greater-than test would be false.
    if (!(std::fabs(value) < kContextsMaxHalfExtent))
    {
        return false;
    }
    out = static_cast<int32_t>(value);
    return true;
}

// The first obstacle set of a context, or null.
iObstacleSet* ContextsFirstSet(const iContext& context)
{
    return context.obstacleSetCount() > 0 ? context.obstacleSetAt(0) : nullptr;
}

// Pins a 64-bit coordinate to the nearest 32-bit limit: 2147485000 becomes 2147483647 instead of
// wrapping to a negative number.
int32_t ContextsClampToMesh(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// A kind without an entry yields 0, which AddToKindContexts reads as no limit on that side of the
// height rule.
float ContextsKindLimit(const std::unordered_map<std::string, float>& limits, std::string_view kind)
{
    const auto found = limits.find(std::string(kind));
    return found == limits.end() ? 0.0f : found->second;
}

// Takes out one entry at most: erasing 4 from the list 4, 7, 4 leaves 7, 4. An id that is not
// listed changes nothing.
void ContextsEraseFirst(STDvector<uint32_t>& ids, uint32_t id)
{
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found != ids.end())
    {
        ids.erase(found);
    }
}

} // namespace

// Null for an empty kind or one without a context, so callers have to test the result.
iContext* CollisionSystemImpl::GetKindContext(std::string_view kind, bool full)
{
    if (kind.empty())
    {
        return nullptr;
    }
    const auto& contexts = full ? fullContexts : fixedContexts;
    const auto found = contexts.find(std::string(kind));
    return found == contexts.end() ? nullptr : found->second;
}

// Without own, the query runs in the kind's fixed context. With own, it runs in the object's
// collider context, whose obstacle set is first exchanged for that of the kind. The exchange lasts
// until a call with another kind, so a result must not be kept across such calls.
iContext* CollisionSystemImpl::GetQueryContext(std::string_view kind, GameObjectPtr object,
                                               bool own)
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
    // A kind listed with a null set leaves the context as it is, including a set that an earlier
    // call put in.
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
            // The old set goes out before the new one comes in, which keeps the count at one and
            // index 0 the only place to look.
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

// Limits the context to a square around the query centre, or around the given position when the
// centre is unusable. Centre x 1000 with range 300 spans x from 700 to 1300. The region stays on
// the context after the query.
void CollisionSystemImpl::ApplyQueryRegion(iContext* context, const cPosition& position)
{
    if (context == nullptr)
    {
        return;
    }
    if (queryRange == 0)
    {
        // Range 0 means no limit. A region left by an earlier query has to be cleared, or it would
        // still confine this one.
        context->clearQueryRegion();
        return;
    }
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

// Builds the object's ground rectangle from DIMENSION, used as half extents, turned by the z part
// of ROTATION. The corners are relative to the object's origin. A returned shape has to be freed
// with its destroy, as RemoveObjectAgents does with the one an object holds.
iShape* CollisionSystemImpl::CreateObstacleShape(GameObjectPtr object)
{
    if (!object || pathEngine == nullptr || !object->HasVariable<NiPoint3>(DIMENSION))
    {
        return nullptr;
    }
    const NiPoint3 dimension = object->GetVariable<NiPoint3>(DIMENSION);
    int32_t w = 0;
    int32_t h = 0;
    // An extent below one unit truncates to 0 and would leave a rectangle without area, so 0.8 by
    // 20 gives no shape.
    if (!ContextsTruncate(dimension.x, w) || !ContextsTruncate(dimension.y, h) || w == 0 || h == 0)
    {
        return nullptr;
    }
    const float heading = object->GetVariable<NiPoint3>(ROTATION).z;
    const float c = std::cos(heading);
    const float s = std::sin(heading);
    // The corners follow the outline in one direction; listing them crosswise would make the edges
    // intersect.
    const std::array<std::array<float, 2>, 4> corners = {{{float(w), float(h)},
                                                          {float(w), float(-h)},
                                                          {float(-w), float(-h)},
                                                          {float(-w), float(h)}}};
    std::array<int32_t, 8> coords{};
    for (size_t i = 0; i < corners.size(); ++i)
    {
        const float u = corners[i][0];
        const float v = corners[i][1];
        // With half extents 30 and 10 and heading 0.5, the corner (30, 10) turns to about (31.12,
        // -5.61) and is stored as (31, -5).
        if (!ContextsTruncate(u * c + v * s, coords[2 * i]) ||
            !ContextsTruncate(-u * s + v * c, coords[2 * i + 1]))
        {
            return nullptr;
        }
    }
    // Truncating the turned corners can distort a thin rectangle, so the library checks the final
    // numbers before a shape is made from them.
    if (!pathEngine->isValidShape(4, coords.data()))
    {
        return nullptr;
    }
    return pathEngine->newShape(4, coords.data());
}

// Enters the agent for each kind named in the object's COLLISIONCONTEXTADD. With full it becomes
// an agent of the kind's full context; otherwise it joins the first obstacle set of the fixed
// context, subject to the height rule. A null object leaves the agent in no context, which is what
// happens to layer agents whose map record is missing.
void CollisionSystemImpl::AddToKindContexts(iAgent* agent, bool full, GameObjectPtr object)
{
    if (!object || agent == nullptr || !object->HasVariable<STDvector<String>>(COLLISIONCONTEXTADD))
    {
        return;
    }
    // Rails that do not stand on the ground may pass over or under a kind's actors.
    const bool heightRule = object->GetFlag(OBSTACLE) && object->GetFlag(JAMBLESSRAIL);
    float base = 0.0f;
    float top = 0.0f;
    float ground = 0.0f;
    if (!full && heightRule)
    {
        const NiPoint3 translation = object->GetVariable<NiPoint3>(TRANSLATION);
        base = translation.z;
        // DIMENSION holds half the height, hence the doubling: base 80 and half height 10 give top
        // 100.
        top = translation.z + 2.0f * object->GetVariable<NiPoint3>(DIMENSION).z;
        ground = TERRAIN().GetHeight(translation.x, translation.y, true);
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
            // With ground 100 and limits 200 and 5, a rail whose base is above 300 or whose top is
            // below 105 stays out of this kind's set. A limit of 0 switches its test off.
            if ((maxBase > 0.0f && base > ground + maxBase) ||
                (minTop > 0.0f && ground + minTop > top))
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

// The value of full must match the one the agent was added with; otherwise the wrong container is
// searched and the agent stays in the other.
void CollisionSystemImpl::RemoveFromKindContexts(iAgent* agent, bool full, GameObjectPtr object)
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
            // The membership test above matters because the height rule may have kept the agent
            // out of some kinds' sets.
            set->removeAgent(agent);
        }
    }
}

// Neither reads nor changes GROUNDFIXED; keeping the flag in step is left to the callers.
void CollisionSystemImpl::MoveToFixedSets(GameObjectPtr object)
{
    if (!object || object->agent == nullptr)
    {
        return;
    }
    RemoveFromKindContexts(object->agent, true, object);
    AddToKindContexts(object->agent, false, object);
}

// The height rule does not apply to full contexts, so a rail that was left out of a kind's set is
// entered for that kind here.
void CollisionSystemImpl::MoveToFullContexts(GameObjectPtr object)
{
    if (!object || object->agent == nullptr)
    {
        return;
    }
    RemoveFromKindContexts(object->agent, false, object);
    AddToKindContexts(object->agent, true, object);
}

// Does nothing for an obstacle that is already fixed. The flag is set even when there is no agent
// to move.
void CollisionSystemImpl::FixToGround(GameObjectPtr object)
{
    if (!object || !object->GetFlag(OBSTACLE) || object->GetFlag(GROUNDFIXED))
    {
        return;
    }
    object->GetVariable<bool>(GROUNDFIXED) = true;
    MoveToFixedSets(object);
}

// RemoveObjectAgents works out from GROUNDFIXED where the agent is held, so flag and membership
// have to change together.
void CollisionSystemImpl::ReleaseFromGround(GameObjectPtr object)
{
    if (!object || !object->GetFlag(OBSTACLE) || !object->GetFlag(GROUNDFIXED))
    {
        return;
    }
    MoveToFullContexts(object);
    object->GetVariable<bool>(GROUNDFIXED) = false;
}

// Returns true for a partitioned object while a mesh exists, even if it had no agent. Without a
// mesh the object still leaves the cell partition, but the result is false.
bool CollisionSystemImpl::RemoveObjectAgents(GameObjectPtr object)
{
    if (!object || !object->inCellPartition)
    {
        return false;
    }
    CELLPARTITIONSYSTEM().RemoveObject(object->id);
    if (mesh == nullptr)
    {
        return false;
    }
    if (iAgent* agent = object->agent)
    {
        // A fixed object is in the obstacle sets, a loose one in the full contexts. This has to
        // precede destroy, or the contexts would keep a pointer to a freed agent.
        RemoveFromKindContexts(agent, !object->GetFlag(GROUNDFIXED), object);
        if (object->GetFlag(ACTOR))
        {
            // Needs object->agent to be still set, because the partners' contexts are searched for
            // it.
            ReleaseColliders(object);
        }
        object->SetPath(nullptr);
        agent->destroy();
        object->agent = nullptr;
        if (object->obstacleShape != nullptr)
        {
            // The shape is freed only after the agent that was using it.
            object->obstacleShape->destroy();
            object->obstacleShape = nullptr;
        }
    }
    return true;
}

// Gives the object its collider context and links it with the partners in COLLIDERLIST, dropping
// entries that cannot be linked. The object's agent has to exist already, since LinkColliders does
// nothing without it.
void CollisionSystemImpl::InitColliders(GameObjectPtr object)
{
    if (!object || object->colliderContext != nullptr || mesh == nullptr)
    {
        return;
    }
    object->colliderContext = mesh->newContext();
    if (!object->HasVariable<STDvector<uint32_t>>(COLLIDERLIST))
    {
        return;
    }
    STDvector<uint32_t>& colliders = object->GetVariable<STDvector<uint32_t>>(COLLIDERLIST);
    for (size_t i = 0; i < colliders.size();)
    {
        const uint32_t id = colliders[i];
        // The object's own id becomes an empty pointer and is dropped below, so it never links to
        // itself and the list being walked is not the one appended to.
        GameObjectPtr other =
            id == object->id ? GameObjectPtr() : GAMEOBJECTMANAGER().FindObject(id);
        if (!other || !other->GetFlag(ACTOR) || !CELLPARTITIONSYSTEM().IsObjectPartitioned(other))
        {
            // Erasing moves the next id to index i, so i advances only for entries that are kept.
            colliders.erase(colliders.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (other->HasVariable<STDvector<uint32_t>>(COLLIDERLIST))
        {
            other->GetVariable<STDvector<uint32_t>>(COLLIDERLIST).push_back(object->id);
        }
        // A partner without a collider context is not linked yet, but both ids stay listed for its
        // own InitColliders.
        LinkColliders(object, other);
        ++i;
    }
}

// Destroys the object's own context, then takes its agent out of each partner's context and its id
// out of each partner's list. The object's list ends up empty, unless it has no agent, in which
// case the list is left alone.
void CollisionSystemImpl::ReleaseColliders(GameObjectPtr object)
{
    if (!object || object->colliderContext == nullptr)
    {
        return;
    }
    object->colliderContext->destroy();
    object->colliderContext = nullptr;
    iAgent* agent = object->agent;
    if (agent == nullptr || !object->HasVariable<STDvector<uint32_t>>(COLLIDERLIST))
    {
        return;
    }
    STDvector<uint32_t>& colliders = object->GetVariable<STDvector<uint32_t>>(COLLIDERLIST);
    while (!colliders.empty())
    {
        const uint32_t id = colliders.front();
        colliders.erase(colliders.begin());
        GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(id);
        if (!other)
        {
            // A partner that no longer exists needs no unlinking; its id has already been taken
            // off the list.
            continue;
        }
        if (other->colliderContext != nullptr && other->colliderContext->includes(agent))
        {
            other->colliderContext->removeAgent(agent);
        }
        if (other->HasVariable<STDvector<uint32_t>>(COLLIDERLIST))
        {
            ContextsEraseFirst(other->GetVariable<STDvector<uint32_t>>(COLLIDERLIST), object->id);
        }
    }
}

// Looks in one direction only, for b's agent in a's context. LinkColliders enters both directions,
// so one is enough for pairs it made.
bool CollisionSystemImpl::AreLinkedColliders(GameObjectPtr a, GameObjectPtr b)
{
    return a && b && a->colliderContext != nullptr && b->agent != nullptr &&
           a->colliderContext->includes(b->agent);
}

// Both sides need a context and an agent, or neither is changed; a half link would let only one
// actor see the other. COLLIDERLIST is not touched, so keeping the lists is up to the caller.
void CollisionSystemImpl::LinkColliders(GameObjectPtr a, GameObjectPtr b)
{
    if (!a || !b || a->colliderContext == nullptr || a->agent == nullptr ||
        b->colliderContext == nullptr || b->agent == nullptr)
    {
        return;
    }
    a->colliderContext->addAgent(b->agent);
    b->colliderContext->addAgent(a->agent);
}

// Each side is tested by itself, so a pair linked in one direction only is undone as well.
void CollisionSystemImpl::UnlinkColliders(GameObjectPtr a, GameObjectPtr b)
{
    if (!a || !b || a->colliderContext == nullptr || a->agent == nullptr ||
        b->colliderContext == nullptr || b->agent == nullptr)
    {
        return;
    }
    if (a->colliderContext->includes(b->agent))
    {
        a->colliderContext->removeAgent(b->agent);
    }
    if (b->colliderContext->includes(a->agent))
    {
        b->colliderContext->removeAgent(a->agent);
    }
}
