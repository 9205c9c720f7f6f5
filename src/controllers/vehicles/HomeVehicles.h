#pragma once
// What the homes of aircraft and boats ask about their vehicles.

#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"

// Riders on board: with both mount lists, an occupied mount node; otherwise
// a subordinate object with INTERACTORCOUNT above 0.
bool IsVehicleBoarded(GameObjectPtr vehicle);
// Whether a vehicle linked to the home (one with a VEHICLE variable) uses an
// interactor: it stands on the pad or is coming in.
bool IsHomePadInUse(GameObjectPtr home);
// Whether a vehicle linked to the gate has the gate as its interactor: it is
// still leaving through it or coming in.
bool IsGateInUse(GameObjectPtr gate);
// Calls visit with each vehicle of the home's inventory (VEHICLE true), in list order.
template <typename Visit> void ForEachHomeVehicle(GameObjectPtr home, Visit visit)
{
    const InventoryLink* inventory = PARKSERVICES().inventory;
    if (!home || !inventory)
    {
        return;
    }
    for (const uint32_t id : inventory->GetItemList(home->id))
    {
        const GameObjectPtr vehicle = GAMEOBJECTMANAGER().FindObject(id);
        if (vehicle && vehicle->GetFlag(VEHICLE))
        {
            visit(vehicle);
        }
    }
}
