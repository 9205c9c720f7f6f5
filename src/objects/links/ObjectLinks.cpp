/*
 * Edits and reads the link lists that each object carries: partner ids in one list and, at the
 * same index in an optional second list, a direction per partner. The two one-way operations do
 * the paired edits of both lists, and linking, unlinking and transferring are mostly built from
 * them. Queries use the quiet lookups, so an object without lists simply has no partners, while
 * edits go through LinkedIds and get a report. Functions taking ids resolve them through the
 * object manager and pass on to the pointer versions.
 */
#include "objects/links/ObjectLinks.h"

#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <cmath>

namespace {
using IdList = STDvector<uint32_t>;
using DirectionList = STDvector<bool>;

// The operation on the objects of the two ids, when both exist (b is looked up only when a is
// found).
void ApplyToPairById(uint32_t a, uint32_t b, void (*operation)(GameObjectPtr, GameObjectPtr))
{
    const GameObjectPtr first = GAMEOBJECTMANAGER().FindObject(a);
    const GameObjectPtr second = first ? GAMEOBJECTMANAGER().FindObject(b) : GameObjectPtr();
    if (first && second)
    {
        operation(first, second);
    }
}

// Quiet lookups for the operations that test for the lists first.
IdList* QuietIds(GameObject& object)
{
    return object.FindVariableQuiet<IdList>(LINKEDOBJECTS);
}

DirectionList* QuietDirections(GameObject& object)
{
    return object.FindVariableQuiet<DirectionList>(LINKEDDIRECTIONS);
}

// The id list through the reporting accessor: null, after its report, when
// the object has none, so that nothing is written into the shared default.
IdList* LinkedIds(GameObject& object)
{
    if (IdList* ids = QuietIds(object))
    {
        return ids;
    }
    object.GetVariable<IdList>(LINKEDOBJECTS);
    return nullptr;
}

void EmptyLinks(GameObject& object)
{
    if (IdList* ids = LinkedIds(object))
    {
        // Swapping with a temporary empties the list and also gives up its storage, which clear()
        // would keep.
        IdList().swap(*ids);
    }
    if (DirectionList* directions = QuietDirections(object))
    {
        DirectionList().swap(*directions);
    }
}
} // namespace

void LinkOneWay(GameObjectPtr a, GameObjectPtr b, bool direction)
{
    if (!a || !b)
    {
        return;
    }
    IdList* ids = LinkedIds(*b);
    // A partner is listed at most once by this path. Linking again with the other direction
    // therefore changes nothing: the first direction stays.
    if (!ids || std::find(ids->begin(), ids->end(), a->id) != ids->end())
    {
        return;
    }
    ids->push_back(a->id);
    // Appended in step with the id, because a direction belongs to a partner only by having the
    // same index.
    if (DirectionList* directions = QuietDirections(*b))
    {
        directions->push_back(direction);
    }
}

void UnlinkOneWay(GameObjectPtr a, GameObjectPtr b)
{
    if (!a || !b)
    {
        return;
    }
    IdList* ids = LinkedIds(*b);
    if (!ids)
    {
        return;
    }
    const auto found = std::find(ids->begin(), ids->end(), a->id);
    if (found == ids->end())
    {
        return;
    }
    // The index is taken before the erase, which invalidates the iterator; it then finds the
    // matching direction.
    const auto position = static_cast<size_t>(found - ids->begin());
    ids->erase(found);
    DirectionList* directions = QuietDirections(*b);
    // The direction list may be shorter than the id list, and then there is no entry to take out.
    if (directions && position < directions->size())
    {
        directions->erase(directions->begin() + static_cast<std::ptrdiff_t>(position));
    }
}

void LinkObjects(GameObjectPtr a, GameObjectPtr b)
{
    // For A with id 5 and B with id 9, B lists 5 with true and A lists 9 with false. Each side
    // checks for itself whether the entry exists, so linking again fills in a side that was
    // missing.
    LinkOneWay(a, b, true);
    LinkOneWay(b, a, false);
}

void LinkObjectsById(uint32_t a, uint32_t b)
{
    ApplyToPairById(a, b, &LinkObjects);
}

void UnlinkAllObjects(GameObjectPtr object)
{
    if (!object || !QuietIds(*object))
    {
        return;
    }
    // A copy: unlinking edits lists.
    const IdList partners = *QuietIds(*object);
    for (const uint32_t id : partners)
    {
        if (const GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(id))
        {
            UnlinkOneWay(object, other);
        }
    }
    // Emptying the whole list also drops ids whose objects no longer exist, which the loop passes
    // over.
    EmptyLinks(*object);
}

void UnlinkAllObjectsById(uint32_t id)
{
    UnlinkAllObjects(GAMEOBJECTMANAGER().FindObject(id));
}

void UnlinkObjectsWithFlag(GameObjectPtr object, HashKey key)
{
    if (!object || !QuietIds(*object))
    {
        return;
    }
    // A copy, because the second unlink below takes entries out of the list being walked.
    const IdList partners = *QuietIds(*object);
    for (const uint32_t id : partners)
    {
        const GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(id);
        if (other && other->GetFlag(key))
        {
            UnlinkOneWay(object, other);
            UnlinkOneWay(other, object);
        }
    }
}

void ReplaceLinkedId(GameObjectPtr object, GameObjectPtr oldObject, GameObjectPtr newObject)
{
    if (!object || !oldObject || !newObject)
    {
        return;
    }
    if (IdList* ids = LinkedIds(*object))
    {
        // The id is exchanged in its place, so the direction at the same index goes on applying
        // and the direction list needs no edit.
        std::replace(ids->begin(), ids->end(), oldObject->id, newObject->id);
    }
}

void TransferLinks(GameObjectPtr a, GameObjectPtr b)
{
    // Without the test for equal objects, the final EmptyLinks would wipe the links that were to
    // be kept.
    if (!a || !b || a == b)
    {
        return;
    }
    IdList* fromIds = LinkedIds(*a);
    IdList* toIds = LinkedIds(*b);
    if (!fromIds || !toIds)
    {
        return;
    }
    // Index i into this copy also fits A's direction list, since A's own lists stay unedited until
    // EmptyLinks at the end.
    const IdList partners = *fromIds;
    const DirectionList* fromDirections = QuietDirections(*a);
    DirectionList* toDirections = QuietDirections(*b);
    for (size_t i = 0; i < partners.size(); ++i)
    {
        const uint32_t id = partners[i];
        if (id == b->id || id == a->id)
        {
            // B must not end up linked to itself: the link between A and B
            // (or A's link to itself) goes with A.
            if (id == b->id)
            {
                // Takes A's id out of B's lists; B's id in A's list goes with EmptyLinks.
                UnlinkOneWay(a, b);
            }
            continue;
        }
        // When B lists the partner already, B's entry and its direction stay as they are.
        if (std::find(toIds->begin(), toIds->end(), id) == toIds->end())
        {
            toIds->push_back(id);
            if (toDirections)
            {
                // A missing direction is taken as false: ids 7 and 8 with the single direction
                // true arrive at B as 7 with true and 8 with false.
                toDirections->push_back(
                    fromDirections && i < fromDirections->size() ? (*fromDirections)[i] : false);
            }
        }
        if (const GameObjectPtr partner = GAMEOBJECTMANAGER().FindObject(id))
        {
            ReplaceLinkedId(partner, a, b);
        }
    }
    EmptyLinks(*a);
}

void TransferLinksById(uint32_t a, uint32_t b)
{
    ApplyToPairById(a, b, &TransferLinks);
}

uint32_t GetLinkedObjectCount(GameObjectPtr object)
{
    const IdList* ids = object ? QuietIds(*object) : nullptr;
    return ids ? static_cast<uint32_t>(ids->size()) : 0;
}

uint32_t GetLinkedObjectCountById(uint32_t id)
{
    return GetLinkedObjectCount(GAMEOBJECTMANAGER().FindObject(id));
}

uint32_t GetLinkedObjectId(GameObjectPtr object, uint32_t index)
{
    const IdList* ids = object ? QuietIds(*object) : nullptr;
    // An index past the end gives 0, the same answer as for an object without links.
    return ids && index < ids->size() ? (*ids)[index] : 0;
}

uint32_t GetLinkedObjectIdById(uint32_t id, uint32_t index)
{
    return GetLinkedObjectId(GAMEOBJECTMANAGER().FindObject(id), index);
}

uint32_t FindLinkedObjectWithFlag(GameObjectPtr object, HashKey key, int32_t n)
{
    const IdList* ids = object ? QuietIds(*object) : nullptr;
    if (!ids)
    {
        return 0;
    }
    int32_t matches = 0;
    for (const uint32_t id : *ids)
    {
        if (id == 0)
        {
            continue;
        }
        const GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(id);
        // The counter moves only for existing partners with the flag, since the earlier tests cut
        // the expression short. With n = 1 and flagged partners 4 and 6, id 4 compares 0 with 1
        // and raises the counter, then 6 compares 1 with 1 and is returned. A negative n matches
        // nothing.
        if (other && other->GetFlag(key) && matches++ == n)
        {
            return id;
        }
    }
    return 0;
}

uint32_t FindLinkedObjectWithFlagById(uint32_t id, HashKey key)
{
    return FindLinkedObjectWithFlag(GAMEOBJECTMANAGER().FindObject(id), key, 0);
}

uint32_t CountLinkedObjectsWithFlag(GameObjectPtr object, HashKey key)
{
    const IdList* ids = object ? QuietIds(*object) : nullptr;
    if (!ids)
    {
        return 0;
    }
    return static_cast<uint32_t>(std::count_if(ids->begin(), ids->end(), [key](uint32_t id) {
        const GameObjectPtr other = id != 0 ? GAMEOBJECTMANAGER().FindObject(id) : GameObjectPtr();
        return other && other->GetFlag(key);
    }));
}

uint32_t FindLinkedObjectWithFlagInDirection(GameObjectPtr object, HashKey key, bool direction)
{
    const IdList* ids = object ? QuietIds(*object) : nullptr;
    const DirectionList* directions = object ? QuietDirections(*object) : nullptr;
    if (!ids || !directions)
    {
        return 0;
    }
    for (size_t i = 0; i < ids->size(); ++i)
    {
        // A partner without a direction entry matches neither true nor false, so it is passed over
        // for both.
        if (i >= directions->size() || (*directions)[i] != direction)
        {
            continue;
        }
        const GameObjectPtr other = GAMEOBJECTMANAGER().FindObject((*ids)[i]);
        if (other && other->GetFlag(key))
        {
            return (*ids)[i];
        }
    }
    return 0;
}

uint32_t FindLinkedObjectWithFlagInDirectionById(uint32_t id, HashKey key, bool direction)
{
    return FindLinkedObjectWithFlagInDirection(GAMEOBJECTMANAGER().FindObject(id), key, direction);
}

void CollectLinkedObjectsWithVariable(GameObjectPtr object, HashKey key, STDvector<uint32_t>& ids)
{
    const IdList* linked = object ? QuietIds(*object) : nullptr;
    if (!linked)
    {
        return;
    }
    for (const uint32_t id : *linked)
    {
        const GameObjectPtr other = GAMEOBJECTMANAGER().FindObject(id);
        if (other && other->HasVariable<bool>(key))
        {
            ids.push_back(id);
        }
    }
}

void CollectLinkedObjectsWithVariableById(uint32_t id, HashKey key, STDvector<uint32_t>& ids)
{
    CollectLinkedObjectsWithVariable(GAMEOBJECTMANAGER().FindObject(id), key, ids);
}

int32_t GetConnectionKind(const GameObjectPtr& a, const GameObjectPtr& b)
{
    if (!a || !b)
    {
        return 0;
    }
    // An end point that the piece lacks is read as the origin and takes part in the tests like a
    // real one.
    const auto end = [](const GameObject& object, HashKey key) {
        const NiPoint3* point = object.FindVariableQuiet<NiPoint3>(key);
        return point ? *point : NiPoint3(0.0f, 0.0f, 0.0f);
    };
    const auto meet = [](const NiPoint3& p, const NiPoint3& q) {
        // Height is ignored and the limit itself is outside: offsets of 0.5 and 0.9 meet, an
        // offset of exactly 1 does not.
        return std::max(std::fabs(p.x - q.x), std::fabs(p.y - q.y)) < 1.0f;
    };
    const NiPoint3 aFront = end(*a, FRONTTRANSLATION);
    const NiPoint3 aBack = end(*a, BACKTRANSLATION);
    const NiPoint3 bFront = end(*b, FRONTTRANSLATION);
    const NiPoint3 bBack = end(*b, BACKTRANSLATION);
    // More than one pair of ends can meet, for instance on very short pieces, and then the first
    // test that holds decides.
    if (meet(aFront, bFront))
    {
        return 2;
    }
    if (meet(aFront, bBack))
    {
        return 1;
    }
    if (meet(aBack, bFront))
    {
        return 3;
    }
    return meet(aBack, bBack) ? 4 : 0;
}

std::optional<NiPoint3> FindRailFront(const GameObject& piece)
{
    const NiPoint3* front = piece.FindVariableQuiet<NiPoint3>(FRONTTRANSLATION);
    // The point is copied out, so the result does not depend on the piece living on.
    return front ? std::optional<NiPoint3>(*front) : std::nullopt;
}
