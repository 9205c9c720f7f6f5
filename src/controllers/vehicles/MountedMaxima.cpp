/*
 * Clears the ride measurements of vehicles and homes and carries the vehicles' maxima over to
 * their home. RecordMountedMaxima only ever raises the home's values, apart from the fresh start
 * after a change of scale.
 */
#include "controllers/vehicles/MountedMaxima.h"

#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectValues.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"

#include <algorithm>

void ResetMountedMotion(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    for (const HashKey key :
         {MOUNTEDVELOCITY, MOUNTEDACCELERATION, MAXMOUNTEDVELOCITY, MAXMOUNTEDACCELERATION})
    {
        StoreIfPresent(*object, key, 0.0f);
    }
    StoreIfPresent(*object, MOUNTEDVELOCITYTRANSLATION, NiPoint3(0.0f, 0.0f, 0.0f));
}

void ResetMountedMaxima(GameObjectPtr object)
{
    if (object)
    {
        StoreIfPresent(*object, MAXMOUNTEDVELOCITY, 0.0f);
        StoreIfPresent(*object, MAXMOUNTEDACCELERATION, 0.0f);
    }
}

void RecordMountedMaxima(GameObjectPtr vehicle, GameObjectPtr home)
{
    if (!vehicle || !home)
    {
        return;
    }
    if (float* scale = vehicle->FindVariableQuiet<float>(SCALEMINSPEED))
    {
        const float homeScale = home->GetVariable<float>(SCALEMINSPEED);
        // Maxima reached under different scales are not mixed: with a home at 1.5 and a vehicle at
        // 1.0, both drop to 0 before the vehicle takes 1.5.
        if (*scale != homeScale)
        {
            ResetMountedMaxima(vehicle);
            ResetMountedMaxima(home);
        }
        *scale = homeScale;
    }
    for (const HashKey key : {MAXMOUNTEDACCELERATION, MAXMOUNTEDVELOCITY})
    {
        float& best = home->GetVariable<float>(key);
        // A vehicle without this maximum counts as 0, which leaves a higher home value as it is.
        best = std::max(best, VariableOr<float>(*vehicle, key, 0.0f));
    }
}

void ResetHomeMountedMaxima(GameObjectPtr home)
{
    if (!home)
    {
        return;
    }
    ResetMountedMaxima(home);
    const InventoryLink* inventory = PARKSERVICES().inventory;
    if (!inventory)
    {
        return;
    }
    for (const uint32_t id : inventory->GetItemList(home->id))
    {
        const GameObjectPtr item = GAMEOBJECTMANAGER().FindObject(id);
        if (item && FlagOf(*item, VEHICLE))
        {
            // The vehicles must be cleared along with the home, or the next RecordMountedMaxima
            // would raise the home to their old values again.
            ResetMountedMaxima(item);
        }
    }
}
