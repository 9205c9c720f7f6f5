/*
 * Records which actors block each other in two places: the COLLIDERLIST ids on each object and the
 * agents held by each object's collider context. InitColliders turns list entries into context
 * links through LinkColliders, and ReleaseColliders takes both apart again. LinkColliders and
 * UnlinkColliders change contexts only and leave the lists alone. The ground's mesh must exist
 * first, because it makes the contexts.
 */
#include "ai/collision/CollisionColliderLinks.h"

#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionGroundMesh.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <algorithm>

namespace {

// Takes out one occurrence only; an id that is not in the list changes nothing.
void ColliderLinksEraseFirst(STDvector<uint32_t>& ids, uint32_t id)
{
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found != ids.end())
    {
        ids.erase(found);
    }
}

} // namespace

void CollisionColliderLinks::InitColliders(const GameObjectPtr& object) const
{
    iMesh* mesh = ground.Mesh();
    // An existing context ends the call, so a repeated call does not append the back links below a
    // second time.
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
        // The object's own id becomes a null pointer and is dropped. That also keeps the push_back
        // below from growing the vector this loop is walking.
        GameObjectPtr other =
            id == object->id ? GameObjectPtr() : GAMEOBJECTMANAGER().FindObject(id);
        if (!other || !other->GetFlag(ACTOR) || !CELLPARTITIONSYSTEM().IsObjectPartitioned(other))
        {
            // The index stays, since the next entry moves into this slot: for object 7 with {3, 7,
            // 9} and no object 9, both 7 and 9 are erased at i = 1, leaving {3}.
            colliders.erase(colliders.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (other->HasVariable<STDvector<uint32_t>>(COLLIDERLIST))
        {
            other->GetVariable<STDvector<uint32_t>>(COLLIDERLIST).push_back(object->id);
        }
        LinkColliders(object, other);
        ++i;
    }
}

void CollisionColliderLinks::ReleaseColliders(const GameObjectPtr& object) const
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
        // Taken out before the lookup, so the loop ends even when an id names no object.
        colliders.erase(colliders.begin());
        GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(id);
        if (!other)
        {
            continue;
        }
        if (other->colliderContext != nullptr && other->colliderContext->includes(agent))
        {
            other->colliderContext->removeAgent(agent);
        }
        if (other->HasVariable<STDvector<uint32_t>>(COLLIDERLIST))
        {
            ColliderLinksEraseFirst(other->GetVariable<STDvector<uint32_t>>(COLLIDERLIST),
                                    object->id);
        }
    }
}

bool CollisionColliderLinks::AreLinkedColliders(const GameObjectPtr& a,
                                                const GameObjectPtr& b) const
{
    // Looks in a's context only, so swapping the arguments asks a different question.
    return a && b && a->colliderContext != nullptr && b->agent != nullptr &&
           a->colliderContext->includes(b->agent);
}

void CollisionColliderLinks::LinkColliders(const GameObjectPtr& a, const GameObjectPtr& b) const
{
    if (!a || !b || a->colliderContext == nullptr || a->agent == nullptr ||
        b->colliderContext == nullptr || b->agent == nullptr)
    {
        return;
    }
    a->colliderContext->addAgent(b->agent);
    b->colliderContext->addAgent(a->agent);
}

void CollisionColliderLinks::UnlinkColliders(const GameObjectPtr& a, const GameObjectPtr& b) const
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
