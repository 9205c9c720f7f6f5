#include "controllers/vehicles/AircraftController.h"

#include "actors/actor/ActorVariables.h"
#include "actors/candidates/Interactors.h"
#include "actors/motion/TargetHelpers.h"
#include "actors/motion/TransformHelpers.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "controllers/animation/AnimationSound.h"
#include "controllers/animation/AnimationTime.h"
#include "controllers/vehicles/HomeVehicles.h"
#include "controllers/vehicles/MountedMaxima.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/links/ObjectLinks.h"
#include "objects/links/ObjectSubordinator.h"

#include <cmath>

namespace {
// Seconds an aircraft circles before it may come back.
constexpr float kCruiseSeconds = 30.0f;
// A heading this near its target is left alone.
constexpr float kHeadingTolerance = 0.05f;

GameObjectPtr HomeOf(GameObjectPtr aircraft)
{
    return GAMEOBJECTMANAGER().FindObject(
        FindLinkedObjectWithFlag(std::move(aircraft), BUILDING, 0));
}

bool IsBrokenDown(GameObject& home)
{
    return home.GetVariable<float>(DECAY) == 1.0f;
}

float GroundHeight(const GameObject& aircraft, float x, float y)
{
    float height = 0.0f;
    if (!TERRAIN().GetHeightAndNormal(x, y, FlagOf(aircraft, OBSTACLE), height, nullptr))
    {
        return 0.0f;
    }
    return height;
}

// The heading that faces along the unit direction (x, y).
float HeadingAlong(float x, float y)
{
    float heading = std::atan2(x, y) - HalfPi;
    WrapAngle(heading);
    return heading;
}

void PlaceAircraft(GameObjectPtr aircraft, const NiPoint3& to)
{
    UpdateMountedVelocity(aircraft, PointOf(*aircraft, TRANSLATION), to);
    COLLISIONSYSTEM().PlaceObjectAt(aircraft, to.x, to.y, to.z);
}

// The (x, y) direction from `from` to `to`, normalised, and its length.
NiPoint3 FlatDirection(const NiPoint3& from, const NiPoint3& to, float& length)
{
    NiPoint3 d(to.x - from.x, to.y - from.y, 0.0f);
    length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length > 0.0f)
    {
        d *= 1.0f / length;
    }
    return d;
}

// Brings an angle into [0, 2 pi) with the loops of the flight code; WrapAngle
// takes care of values no loop would finish.
float WrapTurn(float angle)
{
    WrapAngle(angle);
    return angle;
}
} // namespace

int32_t AircraftController::GetAircraftState(GameObject& aircraft)
{
    return aircraft.GetVariable<int32_t>(MOVESTATE);
}

void AircraftController::SetAircraftState(GameObject& aircraft, int32_t state)
{
    aircraft.GetVariable<int32_t>(MOVESTATE) = state;
}

float AircraftController::SpeedOf(const GameObject& aircraft)
{
    return VariableOr<float>(aircraft, MINSPEED, 1.0f) *
           VariableOr<float>(aircraft, SCALEMINSPEED, 1.0f);
}

float AircraftController::StepTime() const
{
    return AnimationStepTime(*this);
}

void AircraftController::Update(GameObjectPtr aircraft)
{
    if (!aircraft)
    {
        return;
    }
    switch (GetAircraftState(*aircraft))
    {
    case kAtHome:
        AtHome(aircraft);
        break;
    case kClimbing:
        Climb(aircraft);
        break;
    case kCruising:
        Cruise(aircraft);
        break;
    case kReturning:
        Return(aircraft);
        break;
    case kLanding:
        Land(aircraft);
        break;
    default:
        break;
    }
    AnimCode& animation = aircraft->GetVariable<AnimCode>(ANIMATION);
    const AnimCode target = aircraft->GetVariable<AnimCode>(TARGETANIM);
    ChangeAnimationSound(aircraft, animation, target);
    animation = target;
    OBJECTSUBORDINATOR().UpdateChildTransforms(aircraft);
}

void AircraftController::AtHome(GameObjectPtr aircraft) const
{
    AnimCode& target = aircraft->GetVariable<AnimCode>(TARGETANIM);
    const float energy = VariableOr<float>(*aircraft, NeedCodes::SatKey[NEED_ENERGY], 0.0f);
    const GameObjectPtr home = HomeOf(aircraft);
    if (energy <= NeedCodes::Threshold[NEED_ENERGY] || (home && IsBrokenDown(*home)))
    {
        target = ANIM_EATENERGY;
        return;
    }
    SetActorInteractor(aircraft, 0);
    target = ANIM_FLY;
    SetAircraftState(*aircraft, kClimbing);
    if (aircraft->HasVariable<float>(MOUNTEDVELOCITY))
    {
        ResetMountedMaxima(aircraft);
    }
}

void AircraftController::Climb(GameObjectPtr aircraft) const
{
    NiPoint3 position = PointOf(*aircraft, TRANSLATION);
    const float goal =
        GroundHeight(*aircraft, position.x, position.y) + aircraft->GetVariable<float>(MAXHEIGHT);
    const float remaining = goal - position.z;
    const float climb = 0.5f * SpeedOf(*aircraft) * StepTime();
    if (goal > position.z)
    {
        position.z += climb;
    }
    PlaceAircraft(aircraft, position);
    aircraft->GetVariable<float>(TARGETDIR) = 0.0f;
    NiPoint3 circle;
    if (!NextCircleTarget(aircraft, circle))
    {
        return;
    }
    float distance = 0.0f;
    const NiPoint3 d = FlatDirection(position, circle, distance);
    aircraft->GetVariable<NiPoint3>(TARGETROTATION).z = HeadingAlong(d.x, d.y);
    if (remaining <= 0.0f)
    {
        aircraft->GetVariable<float>(MOVETIME) = 0.0f;
        SetAircraftState(*aircraft, kCruising);
    }
    else
    {
        TurnTowardTargetRotation(aircraft, remaining / climb);
    }
}

bool AircraftController::NextCircleTarget(GameObjectPtr aircraft, NiPoint3& target) const
{
    const GameObjectPtr home = HomeOf(aircraft);
    if (!home)
    {
        SetAircraftState(*aircraft, kReturning);
        return false;
    }
    const float radius = home->GetVariable<float>(INFLUENCERADIUS);
    float& direction = aircraft->GetVariable<float>(TARGETDIR);
    // A radius of 0 gives an endless step: the target point then stays.
    const float step = 1.2f * SpeedOf(*aircraft) * StepTime() / radius;
    if (std::isfinite(step))
    {
        direction += step;
    }
    direction = WrapTurn(direction);
    const float r = std::max(0.95f * radius, 0.1f * radius);
    const NiPoint3 centre = PointOf(*home, TRANSLATION) + PointOf(*home, INFLUENCEOFFSET);
    target = NiPoint3(centre.x + r * std::cos(direction), centre.y + r * std::sin(direction), 0.0f);
    aircraft->GetVariable<NiPoint3>(TARGETTRANSLATION) = target;
    return true;
}

void AircraftController::Cruise(GameObjectPtr aircraft) const
{
    NiPoint3 circle;
    if (!NextCircleTarget(aircraft, circle))
    {
        return;
    }
    const float step = SpeedOf(*aircraft) * StepTime();
    NiPoint3 position = PointOf(*aircraft, TRANSLATION);
    float distance = 0.0f;
    const NiPoint3 d = FlatDirection(position, circle, distance);
    if (distance >= 2.0f * step)
    {
        position.x += step * d.x;
        position.y += step * d.y;
    }
    position.z =
        GroundHeight(*aircraft, position.x, position.y) + aircraft->GetVariable<float>(MAXHEIGHT);
    PlaceAircraft(aircraft, position);
    COLLISIONSYSTEM().SetObstacleRotation(aircraft, HeadingAlong(d.x, d.y));
    float& cruised = aircraft->GetVariable<float>(MOVETIME);
    cruised += StepTime();
    const GameObjectPtr home = HomeOf(aircraft);
    if (!home || IsBrokenDown(*home))
    {
        SetAircraftState(*aircraft, kReturning);
        return;
    }
    if (cruised < kCruiseSeconds)
    {
        return;
    }
    // One aircraft at a time comes back, and none while another one uses the pad.
    if (IsHomePadInUse(home))
    {
        return;
    }
    SetAircraftState(*aircraft, kReturning);
    SetActorInteractor(aircraft, home->id);
}

void AircraftController::Return(GameObjectPtr aircraft) const
{
    const GameObjectPtr home = HomeOf(aircraft);
    if (!home)
    {
        SetAircraftState(*aircraft, kReturning);
        return;
    }
    const float step = SpeedOf(*aircraft) * StepTime();
    NiPoint3& target = aircraft->GetVariable<NiPoint3>(TARGETTRANSLATION);
    const NiPoint3 homeAt = PointOf(*home, TRANSLATION);
    float left = 0.0f;
    const NiPoint3 e = FlatDirection(target, homeAt, left);
    NiPoint3 position = PointOf(*aircraft, TRANSLATION);
    if (left > step)
    {
        target = NiPoint3(homeAt.x - (left - step) * e.x, homeAt.y - (left - step) * e.y, homeAt.z);
        float distance = 0.0f;
        const NiPoint3 d = FlatDirection(position, target, distance);
        if (distance >= 2.0f * step)
        {
            position.x += step * d.x;
            position.y += step * d.y;
        }
        COLLISIONSYSTEM().SetObstacleRotation(aircraft, HeadingAlong(d.x, d.y));
    }
    else
    {
        aircraft->GetVariable<NiPoint3>(TARGETROTATION).z = PointOf(*home, ROTATION).z;
        SetAircraftState(*aircraft, kLanding);
    }
    position.z =
        GroundHeight(*aircraft, position.x, position.y) + aircraft->GetVariable<float>(MAXHEIGHT);
    PlaceAircraft(aircraft, position);
}

void AircraftController::Land(GameObjectPtr aircraft) const
{
    const GameObjectPtr home = HomeOf(aircraft);
    if (!home)
    {
        SetAircraftState(*aircraft, kReturning);
        return;
    }
    NiPoint3 pad = PointOf(*home, TRANSLATION);
    pad.z += VariableOr<float>(*home, STAIRHEIGHT, 0.0f);
    const float step = 0.5f * SpeedOf(*aircraft) * StepTime();
    NiPoint3 position = PointOf(*aircraft, TRANSLATION);
    const NiPoint3 gap = pad - position;
    const float steps = std::fabs(gap.z) / step;
    const float length = std::sqrt(gap * gap);
    if (length > step)
    {
        position += gap * (step / length);
    }
    else
    {
        position = pad;
        aircraft->GetVariable<AnimCode>(TARGETANIM) = ANIM_STAND;
        SetAircraftState(*aircraft, kAtHome);
    }
    TurnTowardTargetRotation(aircraft, steps);
    PlaceAircraft(aircraft, position);
}

void AircraftController::TurnTowardTargetRotation(GameObjectPtr aircraft, float steps)
{
    const float heading = PointOf(*aircraft, ROTATION).z;
    const float target = PointOf(*aircraft, TARGETROTATION).z;
    if (!(std::fabs(target - heading) > kHeadingTolerance))
    {
        return;
    }
    const float error = WrapTurn(target - heading);
    if (steps == 0.0f)
    {
        steps = kHeadingTolerance * HalfPi;
    }
    // The shorter way round, never past the target.
    float step = error <= Pi ? error / steps : -(TwoPi - error) / steps;
    const float most = error <= Pi ? error : TwoPi - error;
    if (!(std::fabs(step) <= most))
    {
        step = error <= Pi ? most : -most;
    }
    COLLISIONSYSTEM().SetObstacleRotation(aircraft, error == 0.0f ? target : heading + step);
}
