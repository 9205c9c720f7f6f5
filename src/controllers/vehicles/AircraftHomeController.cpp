#include "controllers/vehicles/AircraftHomeController.h"

#include "actors/actor/ActorVariables.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/TransformHelpers.h"
#include "controllers/vehicles/AircraftController.h"
#include "controllers/vehicles/HomeVehicles.h"
#include "controllers/vehicles/MountedMaxima.h"
#include "objects/links/ObjectLinks.h"
#include "parkdata/AppGameObject.h"

void AircraftHomeController::Update(GameObjectPtr home)
{
    if (!home)
    {
        return;
    }
    ForEachHomeVehicle(home, [&home](GameObjectPtr aircraft) {
        const bool active = AppGameObject::IsObjectActive(aircraft);
        if (FlagOf(*aircraft, OPEN) && FlagOf(*home, OPEN))
        {
            if (active)
            {
                RecordMountedMaxima(aircraft, home);
            }
            else if (!IsHomePadInUse(home))
            {
                Launch(home, aircraft);
            }
        }
        else if (active && !IsVehicleBoarded(aircraft))
        {
            Store(home, aircraft);
        }
    });
}

void AircraftHomeController::Launch(GameObjectPtr home, GameObjectPtr aircraft)
{
    NiPoint3 pad = PointOf(*home, TRANSLATION);
    pad.z += VariableOr<float>(*home, STAIRHEIGHT, 0.0f);
    SetObjectTranslation(pad, aircraft);
    SetObjectRotation(aircraft, PointOf(*home, ROTATION).z);
    AppGameObject::ActivateObject(aircraft, true);
    LinkObjects(aircraft, home);
    AircraftController::SetAircraftState(*aircraft, AircraftController::kAtHome);
    SetActorInteractor(aircraft, home->id);
    aircraft->GetVariable<AnimCode>(ANIMATION) = ANIM_STAND;
    ResetHomeMountedMaxima(home);
    ResetMountedMotion(aircraft);
}

void AircraftHomeController::Store(GameObjectPtr home, GameObjectPtr aircraft)
{
    SetObjectTranslation(PointOf(*home, TRANSLATION), aircraft);
    SetObjectRotation(aircraft, PointOf(*home, ROTATION).z);
    UnlinkAllObjects(aircraft);
    AppGameObject::DeactivateObject(aircraft, true);
}
