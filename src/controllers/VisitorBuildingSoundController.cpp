/*
 * Picks a building's idle animation from how full it is and switches the looping sound along with
 * it. The object may be the building itself or a child of it, in which case the parent's occupants
 * decide. Visitors inside and occupied mount nodes of the building's vehicles are added up, then
 * sorted into levels by capacity.
 */
#include "controllers/VisitorBuildingSoundController.h"

#include "actors/actor/ActorVariables.h"
#include "controllers/animation/AnimationSound.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"

#include <algorithm>

namespace {
// Counts nodes in use, not riders: a list of 2, 0, 1 gives 2.
int32_t CountOccupiedMountNodes(const GameObject& vehicle)
{
    const auto* counts = vehicle.FindVariableQuiet<STDvector<int32_t>>(MOUNTNODECOUNTLIST);
    return counts ? static_cast<int32_t>(std::count_if(counts->begin(), counts->end(),
                                                       [](int32_t n) { return n > 0; }))
                  : 0;
}

bool IsBuildingWithCount(const GameObject& object)
{
    return FlagOf(object, BUILDING) && object.HasVariable<int32_t>(INTERACTORCOUNT);
}

// The divisions round down: at capacity 10, 2 to 3 occupants give IDLE1, 4 to 5 IDLE2 and 6 or
// more IDLE3. The first test comes before the capacity is used, so a single occupant always gives
// the plain stand.
AnimCode IdleAnimationFor(int32_t occupants, int32_t capacity)
{
    if (occupants <= 1)
    {
        return ANIM_STAND;
    }
    if (occupants <= capacity / 3)
    {
        return ANIM_IDLE1;
    }
    return occupants >= (2 * capacity) / 3 ? ANIM_IDLE3 : ANIM_IDLE2;
}
} // namespace

int32_t CountBuildingOccupants(GameObjectPtr building)
{
    if (!building)
    {
        return 0;
    }
    const GameObjectManager& objects = GAMEOBJECTMANAGER();
    int32_t count = VariableOr<int32_t>(*building, INTERACTORCOUNT, 0);
    if (const auto* linked = building->FindVariableQuiet<STDvector<uint32_t>>(LINKEDOBJECTS))
    {
        for (const uint32_t id : *linked)
        {
            const GameObjectPtr vehicle = objects.FindObject(id);
            // A linked vehicle counts whenever it carries the VEHICLE variable, whatever its
            // value.
            if (vehicle && vehicle->HasVariable<bool>(VEHICLE))
            {
                count += CountOccupiedMountNodes(*vehicle);
            }
        }
    }
    ObjectSubordinator::IdSet subordinates;
    OBJECTSUBORDINATOR().CollectSubordinateIds(building, subordinates);
    for (const uint32_t id : subordinates)
    {
        const GameObjectPtr vehicle = objects.FindObject(id);
        if (!vehicle || !FlagOf(*vehicle, VEHICLE))
        {
            continue;
        }
        const AnimCode animation = VariableOr<AnimCode>(*vehicle, ANIMATION, ANIM_NONE);
        // Subordinate vehicles count only during these two animations, and their VEHICLE flag must
        // be set.
        if (animation == ANIM_EATENERGY || animation == ANIM_STOP)
        {
            count += CountOccupiedMountNodes(*vehicle);
        }
    }
    return count;
}

void VisitorBuildingSoundController::Update(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    GameObjectPtr building;
    if (IsBuildingWithCount(*object))
    {
        building = object;
    }
    else
    {
        GameObjectPtr parent =
            GAMEOBJECTMANAGER().FindObject(object->GetVariable<uint32_t>(PARENTID));
        if (parent && IsBuildingWithCount(*parent))
        {
            building = parent;
        }
    }
    // Without a building both numbers are 0, which selects the plain stand.
    const int32_t occupants = building ? CountBuildingOccupants(building) : 0;
    const int32_t capacity = building ? building->GetVariable<int32_t>(MAXINTERACTORCOUNT) : 0;
    AnimCode& animation = object->GetVariable<AnimCode>(ANIMATION);
    // Copied before the reference is written through, as the old code is needed to switch the
    // sound. An unchanged level leaves the sound playing.
    const AnimCode previous = animation;
    animation = IdleAnimationFor(occupants, capacity);
    ChangeAnimationSound(object, previous, animation);
}
