/*
 * Each update first drops the object's collider pairs that no longer hold, then walks the cells
 * that entered its scan square and pairs it with the matching objects there. A pair is recorded on
 * both sides, in each one's COLLIDERLIST, and once more as a link in the collision system; pairing
 * and pruning keep the three in step. The cell last scanned stays in the object's
 * COLLIDERSCANCENTER, so an object that keeps its cell is pruned but not scanned again.
 */
#include "ai/controllers/ColliderScanController.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <cstddef>

namespace {
// Looks the list up without a test of its own, so the object must have passed IsCollider first, as
// ShouldCollide sees to.
bool ColliderScanBlocksKind(const GameObject& object, const String& kind)
{
    const auto& kinds = object.Table<STDvector<String>>().at(COLLISIONCONTEXTADD).value;
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Takes out one entry at most; an id the list lacks changes nothing.
void ColliderScanRemoveFirst(STDvector<uint32_t>& ids, uint32_t id)
{
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found != ids.end())
    {
        ids.erase(found);
    }
}

// Without a mesh, any position whose cell is not -1 passes.
bool ColliderScanHasValidPosition(const cPosition& position)
{
    if (position.cell == -1)
    {
        return false;
    }
    const iMesh* mesh = COLLISIONSYSTEM().GetMesh();
    return !mesh || mesh->isValidPosition(position);
}
} // namespace

bool ColliderScanController::Initialize()
{
    m_maxRange.Read(m_config);
    return true;
}

void ColliderScanController::Update(GameObjectPtr object)
{
    if (!object || !IsCollider(*object))
    {
        return;
    }
    // Pruning runs even when the object kept its cell, because partners move and change kind on
    // their own. The scan does not measure distance, so a pair it adds is first tested for range
    // at a later prune.
    PruneColliders(object);
    m_scan.UpdateCentre(*object, COLLIDERSCANCENTER, [&](int32_t cell) { ScanCell(object, cell); });
}

void ColliderScanController::ResetScanCenter(GameObjectPtr object)
{
    // UpdateCentre takes a negative centre as nothing scanned yet. An object without the variable
    // is not given one.
    if (object && object->HasVariable<GameInt>(COLLIDERSCANCENTER))
    {
        object->GetVariable<GameInt>(COLLIDERSCANCENTER) = -1;
    }
}

bool ColliderScanController::IsCollider(const GameObject& object)
{
    return object.GetFlag(ACTOR) && object.HasVariable<STDvector<String>>(COLLISIONCONTEXTADD);
}

bool ColliderScanController::ShouldCollide(const GameObject& a, const GameObject& b)
{
    if (!IsCollider(a) || !IsCollider(b) || !a.HasVariable<String>(COLLISIONTYPE) ||
        !b.HasVariable<String>(COLLISIONTYPE))
    {
        return false;
    }
    const String& kindA = a.Table<String>().at(COLLISIONTYPE).value;
    const String& kindB = b.Table<String>().at(COLLISIONTYPE).value;
    // One side is not enough: if a blocks b's kind but b does not block a's, the pair is not
    // linked.
    return ColliderScanBlocksKind(a, kindB) && ColliderScanBlocksKind(b, kindA);
}

void ColliderScanController::ScanCell(GameObjectPtr object, int32_t cell)
{
    if (!IsCollider(*object))
    {
        return;
    }
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    // Linking touches no cell, so the cell's id set stays as it is during the walk.
    for (const int32_t id : CELLPARTITIONSYSTEM().GetObjectIds(cell))
    {
        // The square includes the object's own cell, so its own id can turn up here; an object
        // that blocks its own kind would otherwise be paired with itself.
        if (static_cast<uint32_t>(id) == object->id)
        {
            continue;
        }
        GameObjectPtr other = manager.FindObject(static_cast<uint32_t>(id));
        if (other && ShouldCollide(*object, *other))
        {
            AddColliderPair(object, other);
        }
    }
}

void ColliderScanController::AddColliderPair(GameObjectPtr a, GameObjectPtr b)
{
    // The link test keeps the lists free of double entries when the partner's own scan meets the
    // same pair.
    if (!IsCollider(*a) || !IsCollider(*b) || COLLISIONSYSTEM().AreLinkedColliders(a, b))
    {
        return;
    }
    a->GetVariable<STDvector<uint32_t>>(COLLIDERLIST).push_back(b->id);
    b->GetVariable<STDvector<uint32_t>>(COLLIDERLIST).push_back(a->id);
    COLLISIONSYSTEM().LinkColliders(a, b);
}

bool ColliderScanController::IsInRange(const GameObject& a, const GameObject& b) const
{
    const cPosition& pa = a.Table<cPosition>().at(POSITION).value;
    const cPosition& pb = b.Table<cPosition>().at(POSITION).value;
    if (!ColliderScanHasValidPosition(pa) || !ColliderScanHasValidPosition(pb))
    {
        return false;
    }
    const float dx = static_cast<float>(pa.x) - static_cast<float>(pb.x);
    const float dy = static_cast<float>(pa.y) - static_cast<float>(pb.y);
    // The range is a square, not a circle: with a maximum of 100, offsets of 100 in both x and y
    // still pass (10000 <= 10000), while 101 in one axis fails (10201).
    return std::max(dx * dx, dy * dy) <= m_maxRange.squared;
}

void ColliderScanController::PruneColliders(GameObjectPtr object) const
{
    if (!object->HasVariable<STDvector<uint32_t>>(COLLIDERLIST))
    {
        return;
    }
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    // Indexed walk: the list may lose entries (and, for an entry naming the object itself,
    // the other's list is this list).
    size_t i = 0;
    while (i < object->GetVariable<STDvector<uint32_t>>(COLLIDERLIST).size())
    {
        STDvector<uint32_t>& colliders = object->GetVariable<STDvector<uint32_t>>(COLLIDERLIST);
        const uint32_t otherId = colliders[i];
        GameObjectPtr other = manager.FindObject(otherId);
        if (!other)
        {
            // With the partner gone there is no second list to correct and no object to unlink, so
            // the entry alone is dropped.
            colliders.erase(colliders.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // IsInRange reads both positions unchecked, so the POSITION tests must stand before it.
        const bool stays = IsCollider(*other) && ShouldCollide(*object, *other) &&
                           object->HasVariable<cPosition>(POSITION) &&
                           other->HasVariable<cPosition>(POSITION) && IsInRange(*object, *other);
        if (stays)
        {
            ++i;
            continue;
        }
        // Erasing moves the next entry to index i, so i is not advanced; doing so would skip that
        // entry.
        colliders.erase(colliders.begin() + static_cast<std::ptrdiff_t>(i));
        if (other->HasVariable<STDvector<uint32_t>>(COLLIDERLIST))
        {
            ColliderScanRemoveFirst(other->GetVariable<STDvector<uint32_t>>(COLLIDERLIST),
                                    object->id);
        }
        COLLISIONSYSTEM().UnlinkColliders(object, other);
    }
}
