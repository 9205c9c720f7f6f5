#include "controllers/vehicles/BoatHomeController.h"

#include "actors/actor/ActorVariables.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/TransformHelpers.h"
#include "controllers/vehicles/HomeVehicles.h"
#include "objects/links/ObjectLinks.h"
#include "parkdata/AppGameObject.h"

namespace {
GameObjectPtr FindLinkedWithFlag(const GameObjectPtr& object, HashKey flag, int32_t n)
{
    const uint32_t id = FindLinkedObjectWithFlag(object, flag, n);
    return id != 0 ? GAMEOBJECTMANAGER().FindObject(id) : GameObjectPtr();
}
} // namespace

void BoatHomeController::Update(GameObjectPtr home)
{
    if (!home)
    {
        return;
    }
    const GameObjectPtr gate = FindGate(home);
    ForEachHomeVehicle(home, [&home, &gate](GameObjectPtr boat) {
        const bool active = AppGameObject::IsObjectActive(boat);
        if (FlagOf(*boat, OPEN) && FlagOf(*home, OPEN))
        {
            if (!active && !IsGateInUse(gate))
            {
                Launch(gate, boat);
            }
        }
        else if (active && !IsVehicleBoarded(boat))
        {
            Park(gate, boat);
        }
    });
}

GameObjectPtr BoatHomeController::FindGate(GameObjectPtr home)
{
    if (!home || !FlagOf(*home, CATWALK))
    {
        return home;
    }
    const GameObjectPtr fence = FindLinkedWithFlag(home, FENCE, 0);
    if (!fence || !FlagOf(*fence, CATWALK))
    {
        return home;
    }
    const GameObjectPtr jamb = FindLinkedWithFlag(fence, JAMB, 0);
    if (!jamb)
    {
        return home;
    }
    if (FlagOf(*jamb, BUILDING))
    {
        if (GameObjectPtr second = FindLinkedWithFlag(fence, JAMB, 1))
        {
            return second;
        }
    }
    return jamb;
}

void BoatHomeController::Launch(GameObjectPtr gate, GameObjectPtr boat)
{
    SetObjectTranslation(PointOf(*gate, TRANSLATION), boat);
    SetObjectRotation(boat, PointOf(*gate, ROTATION).z);
    AppGameObject::ActivateObject(boat, true);
    LinkObjects(boat, gate);
    SetActorTarget(boat, gate, ANIM_STAND, String(), 0);
    // Inside the dock: the boat's controller takes it out through the gate.
    boat->GetVariable<bool>(INDOOR) = true;
}

void BoatHomeController::Park(GameObjectPtr gate, GameObjectPtr boat)
{
    SetObjectTranslation(PointOf(*gate, TRANSLATION), boat);
    SetObjectRotation(boat, PointOf(*gate, ROTATION).z);
    UnlinkAllObjects(boat);
    AppGameObject::DeactivateObject(boat, true);
}
