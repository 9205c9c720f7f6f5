/*
 * Works out on each update whether a door should be open, and switches doors in the collision
 * system for path planning. Update first settles which object the animation is for, then applies
 * the plain reasons for open or shut, and only then searches for actors near the passage. The
 * blocking methods use the same OPENFOR test, so an actor for whom a door opens is also one whose
 * path may lead through it.
 */
#include "controllers/DoorController.h"
#include "controllers/PassageFrame.h"

#include "actors/actor/ActorVariables.h"
#include "actors/candidates/Interactors.h"
#include "actors/motion/TransformHelpers.h"
#include "ai/CollectObjectsInBox.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "core/ApplicationFlags.h"
#include "core/KeyNames.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

#include <algorithm>

namespace {

GameObjectPtr FindLinkedWithFlag(GameObjectPtr object, HashKey flag)
{
    return GAMEOBJECTMANAGER().FindObject(FindLinkedObjectWithFlag(std::move(object), flag, 0));
}

// Whether the actor carries one of the door's OPENFOR flags.
bool IsOpenFor(const GameObject& door, const GameObject& actor)
{
    // A missing OPENFOR list admits nobody. One true flag on the actor is enough, and a flag the
    // actor lacks counts as false.
    const auto* openFor = door.FindVariableQuiet<STDvector<String>>(OPENFOR);
    return openFor && std::any_of(openFor->begin(), openFor->end(), [&actor](const String& name) {
               const bool* flag = actor.FindVariableQuiet<bool>(HashKeyCache::LookupOrAdd(name));
               return flag && *flag;
           });
}

bool IsAnimatedByTime(const GameObject& object)
{
    return !FlagOf(object, PLAY) && object.HasVariable<float>(MAXTIME);
}
} // namespace

void DoorController::Update(GameObjectPtr door)
{
    if (!door || !FlagOf(*door, GRAPHIC))
    {
        return;
    }
    bool& forObject = door->GetVariable<bool>(DODOORANIMFOROBJECT);
    bool& forLinked = door->GetVariable<bool>(DODOORANIMFORLINKEDOBJECT);
    // Both animation flags are written before the return below, so neither keeps a stale true from
    // an earlier update.
    forObject = IsAnimatedByTime(*door);
    const GameObjectPtr building = FindLinkedWithFlag(door, BUILDING);
    forLinked = building && IsAnimatedByTime(*building);
    if (!forObject && !forLinked)
    {
        return;
    }
    bool& open = door->GetVariable<bool>(DODOOROPENANIM);
    // Set to shut first, so that each plain return below leaves the door closed.
    open = false;
    // Only an OPEN variable that exists and is false keeps the door shut; a door without one
    // carries on.
    if (const bool* openFlag = door->FindVariableQuiet<bool>(OPEN); openFlag && !*openFlag)
    {
        return;
    }
    if (TestAppFlag(kClientRole | kLocationServiceRole))
    {
        open = true;
        return;
    }
    const auto* openFor = door->FindVariableQuiet<STDvector<String>>(OPENFOR);
    if (!openFor || openFor->empty())
    {
        return;
    }
    const int32_t* maxCount = door->FindVariableQuiet<int32_t>(MAXINTERACTORCOUNT);
    // Without MAXINTERACTORCOUNT the door never counts as full; with a limit of 4, the fourth
    // interactor makes it full.
    const bool full = maxCount && VariableOr<int32_t>(*door, INTERACTORCOUNT, 0) >= *maxCount;

    const PassageFrame frame = PassageFrameOf(door);

    std::set<int32_t> candidates;
    // The enlarged box is only a rough net; frame.Admits makes the exact choice for each
    // candidate.
    CollectObjectsInBox(door, frame.half * 3.0f, NiPoint3(0.0f, 0.0f, 0.0f), candidates, true,
                        false);
    const GameObjectPtr leaf = FindLinkedWithFlag(door, DOOR);
    const uint32_t leafId = leaf ? leaf->id : 0;
    bool near = false;
    bool passing = false;
    for (const int32_t id : candidates)
    {
        const GameObjectPtr actor = GAMEOBJECTMANAGER().FindObject(static_cast<uint32_t>(id));
        if (!actor || !FlagOf(*actor, ACTIVE) || !IsOpenFor(*door, *actor))
        {
            continue;
        }
        if (!frame.Admits(*actor))
        {
            continue;
        }
        near = true;
        const uint32_t interactor = VariableOr<uint32_t>(*actor, INTERACTORID, 0);
        const AnimCode target = VariableOr<AnimCode>(*actor, TARGETANIM, ANIM_NONE);
        // The actor may be bound to the door itself or to the linked object with the DOOR flag.
        // The test for 0 is needed because an actor without INTERACTORID also reads as 0 and would
        // otherwise match a missing leaf.
        if ((interactor == door->id || (leafId != 0 && interactor == leafId)) &&
            (target == ANIM_GOINDOOR || target == ANIM_GOOUTDOOR))
        {
            passing = true;
        }
    }
    // The loop does not stop at the first near actor, since a later one may be passing. In a full
    // building a near actor alone leaves the door shut, while one passing actor opens it.
    open = near && (!full || passing);
}

void DoorController::UnblockDoorsFor(GameObjectPtr actor)
{
    SetDoorsBlockedFor(std::move(actor), false);
}

void DoorController::BlockDoorsFor(GameObjectPtr actor)
{
    SetDoorsBlockedFor(std::move(actor), true);
}

void DoorController::SetDoorsBlockedFor(GameObjectPtr actor, bool block)
{
    if (!actor)
    {
        return;
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    const CCellPartitionSystemImpl& partition = CELLPARTITIONSYSTEM();
    Iterator it;
    for (GameObjectPtr door = GetFirstObject(it); door; door = GetNextObject(it))
    {
        // Skips doors that are already in the wanted state, so repeated calls neither add nor
        // remove a door twice.
        if (!IsOpenFor(*door, *actor) || partition.IsObjectPartitioned(door) == block)
        {
            continue;
        }
        if (block)
        {
            collision.AddObject(door);
        }
        else
        {
            collision.RemoveObject(door->id);
        }
    }
}
