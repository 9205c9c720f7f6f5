/*
 * Update is a state machine over MOVESTATE: it reads the speed from the vehicle's variables, lets
 * the state choose a new one, writes it back and moves the vehicle along the track. A parked
 * vehicle waits in WaitAtHome, departs, gains speed until it cruises, and switches to arriving
 * when UpdateRailStationLinks meets a station while it has no home. Arriving ends in parked again,
 * and halted brakes to a standstill. The station links matter beyond this class: LaunchVehicle
 * refuses another vehicle while one is still linked to the station.
 */
#include "controllers/rails/RailAIController.h"

#include "actors/actor/ActorVariables.h"
#include "ai/codes/NeedCodes.h"
#include "controllers/animation/AnimationSound.h"
#include "controllers/animation/AnimationTime.h"
#include "controllers/rails/RailMoveState.h"
#include "controllers/rails/RailReservation.h"
#include "controllers/rails/RailStations.h"
#include "controllers/rails/RailTrack.h"
#include "controllers/vehicles/MountedMaxima.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/links/ObjectSubordinator.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kRailCruisingSpeed = 300.0f;
constexpr float kRailAcceleration = 25.0f;
constexpr float kRailDeceleration = 100.0f;
// An arriving train crawls no slower than this until it stops.
constexpr float kRailArrivalCrawl = 50.0f;
// A blocked train brakes this many times harder.
constexpr float kRailBlockedBraking = 4.0f;

// The vehicle has left its station's start piece: it unlinks from the
// station (and its jamb), or, running without a home, takes the station of
// the piece it reaches and arrives there.
void UpdateRailStationLinks(GameObjectPtr vehicle)
{
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    const uint32_t front = vehicle->GetVariable<uint32_t>(FRONTINTERACTOR);
    if (const GameObjectPtr home = manager.FindObject(HomeIdOfVehicle(vehicle)))
    {
        const uint32_t start = StartPieceOfHome(home);
        // The link lasts while the front stands on the start piece; dropping it is what later lets
        // the next station be taken as home.
        if (start != 0 && start != front)
        {
            if (home->GetFlag(JAMB))
            {
                UnlinkObjectsWithFlag(vehicle, JAMB);
            }
            UnlinkObjectsWithFlag(vehicle, BUILDING);
        }
        return;
    }
    if (const GameObjectPtr station = manager.FindObject(StationOfPiece(front)))
    {
        LinkObjects(vehicle, station);
        // A station without an existing start piece is linked but offers no place to stop, so the
        // state stays as it is.
        if (manager.FindObject(StartPieceOfHome(station)))
        {
            SetMoveState(vehicle, kRailArriving);
        }
    }
}
} // namespace

bool RailAIController::AddObject(GameObjectPtr vehicle)
{
    InitContactPoints(vehicle);
    if (GetMoveState(vehicle) == kRailParked)
    {
        Update(vehicle);
    }
    return true;
}

float RailAIController::StepTime() const
{
    return AnimationStepTime(*this);
}

void RailAIController::Update(GameObjectPtr vehicle)
{
    if (!vehicle)
    {
        return;
    }
    const float dt = StepTime();
    float speed = vehicle->GetVariable<NiPoint3>(MOVETRANSLATION).x;
    float cruising = VariableOr<float>(*vehicle, MINSPEED, kRailCruisingSpeed);
    float gain = VariableOr<float>(*vehicle, ACCELERATION, kRailAcceleration);
    float braking = VariableOr<float>(*vehicle, DECELERATION, kRailDeceleration);
    // Either sign is accepted; from here on braking is negative and is added to the speed.
    if (braking > 0.0f)
    {
        braking = -braking;
    }
    // Squaring the scale for both rates keeps the distances: with a scale of 2, 300 at 25 becomes
    // 600 at 100, and both need about 1800 units to reach cruising speed.
    if (const float* scale = vehicle->FindVariableQuiet<float>(SCALEMINSPEED))
    {
        cruising *= *scale;
        gain *= *scale * *scale;
        braking *= *scale * *scale;
    }
    gain *= dt;
    braking *= dt;

    UpdateTrackReservation(vehicle);
    bool blocked = false;
    if (const int32_t state = GetMoveState(vehicle); state != kRailParked && state != kRailHalted)
    {
        blocked = !IsWayAheadFree(vehicle, true);
        TriggerObjectsAhead(vehicle);
    }
    const int32_t state = GetMoveState(vehicle);
    switch (state)
    {
    case kRailParked:
        WaitAtHome(vehicle);
        break;
    case kRailDeparting:
    case kRailCruising:
        if (!blocked)
        {
            if (speed < cruising)
            {
                speed += gain;
            }
            if (speed >= cruising)
            {
                speed = cruising;
                SetMoveState(vehicle, kRailCruising);
            }
        }
        UpdateRailStationLinks(vehicle);
        break;
    case kRailArriving: {
        const GameObjectManager& manager = GAMEOBJECTMANAGER();
        const GameObjectPtr home = manager.FindObject(HomeIdOfVehicle(vehicle));
        if (!home)
        {
            SetMoveState(vehicle, kRailDeparting);
            break;
        }
        NiPoint3 stop;
        float heading = 0.0f;
        if (!GetStartPlacement(home, vehicle, stop, heading))
        {
            break;
        }
        const NiPoint3 here = vehicle->GetVariable<NiPoint3>(TRANSLATION);
        const float dx = stop.x - here.x;
        const float dy = stop.y - here.y;
        // The stop counts as reached when this step would cover the remaining distance: at speed
        // 50 and 0.1 seconds, within 5 units.
        if (speed * dt >= std::sqrt(dx * dx + dy * dy))
        {
            speed = 0.0f;
            SetMoveState(vehicle, kRailParked);
        }
        else
        {
            speed = std::max(speed + braking, blocked ? 0.0f : kRailArrivalCrawl);
        }
        break;
    }
    case kRailHalted:
        blocked = true;
        break;
    default:
        break;
    }
    // With the default of 100 a blocked train loses 400 per second; one in the arriving state has
    // also braked once above. Zero braking would not slow it at all, so it stops at once.
    if (blocked)
    {
        speed = braking == 0.0f ? 0.0f : std::max(speed + kRailBlockedBraking * braking, 0.0f);
    }
    vehicle->GetVariable<NiPoint3>(MOVETRANSLATION).x = speed;
    vehicle->GetVariable<float>(MOVETIME) += dt;
    // state is the one from before the switch: a vehicle departing in this update moves from the
    // next one on, and one that has just parked takes a step of length 0.
    if (state != kRailParked)
    {
        MoveAlongTrack(vehicle, speed * dt, blocked);
    }
    FinishVehicleUpdate(vehicle);
}

void RailAIController::WaitAtHome(GameObjectPtr vehicle)
{
    const float energy = vehicle->GetVariable<float>(NeedCodes::SatKey[NEED_ENERGY]);
    const float threshold = NeedCodes::Threshold[NEED_ENERGY];
    AnimCode& target = vehicle->GetVariable<AnimCode>(TARGETANIM);
    bool ready = false;
    if (target == ANIM_EATENERGY)
    {
        if (energy >= 1.0f)
        {
            target = ANIM_STAND;
            ready = IsWayAheadFree(vehicle, true);
        }
    }
    else if (energy <= threshold)
    {
        // Charging starts in two updates when the target is still walk: first stand, then
        // charging, which goes on past the threshold until energy is 1.
        target = target == ANIM_STAND ? ANIM_EATENERGY : ANIM_STAND;
    }
    else
    {
        ready = IsWayAheadFree(vehicle, true);
    }
    const GameObjectPtr home = GAMEOBJECTMANAGER().FindObject(HomeIdOfVehicle(vehicle));
    const uint32_t start = StartPieceOfHome(home);
    if (!home || !GAMEOBJECTMANAGER().FindObject(start))
    {
        return;
    }
    // Both ends rest on the start piece while parked, so UpdateRailStationLinks keeps the link
    // until the front has moved off it.
    vehicle->GetVariable<uint32_t>(FRONTINTERACTOR) = start;
    vehicle->GetVariable<uint32_t>(BACKINTERACTOR) = start;
    if (ready)
    {
        vehicle->GetVariable<AnimCode>(TARGETANIM) = ANIM_WALK;
        SetMoveState(vehicle, kRailDeparting);
        if (vehicle->HasVariable<float>(MOUNTEDVELOCITY))
        {
            ResetMountedMaxima(vehicle);
        }
    }
}

void RailAIController::FinishVehicleUpdate(GameObjectPtr vehicle)
{
    AnimCode& animation = vehicle->GetVariable<AnimCode>(ANIMATION);
    const AnimCode wanted = vehicle->GetVariable<AnimCode>(TARGETANIM);
    // The sound change is given the old animation as well, so it comes before the overwrite.
    ChangeAnimationSound(vehicle, animation, wanted);
    animation = wanted;
    OBJECTSUBORDINATOR().UpdateChildTransforms(vehicle);
}
