/*
 * Drives one coaster car per update: it reads the speed from MOVETRANSLATION.x, keeps the station
 * link current, works out an acceleration from the move state, then stores the new speed and moves
 * the car along the track. The move state is read once, so a state set along the way steers the
 * next update. Slope, friction and drive are reckoned first; braking for a blocked track or for
 * the station stop then corrects the result.
 */
#include "controllers/vehicles/CoasterAIController.h"

#include "actors/actor/ActorVariables.h"
#include "controllers/rails/RailMoveState.h"
#include "controllers/rails/RailReservation.h"
#include "controllers/rails/RailStations.h"
#include "controllers/rails/RailTrack.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

#include <algorithm>
#include <cmath>

namespace {
// The first four values stand in when the car lacks the matching variable; the blocked braking and
// the arrival crawl are fixed.
constexpr float kCoasterFriction = 0.5f;
constexpr float kCoasterMinSpeed = 1250.0f;
constexpr float kCoasterDrive = 2.5f;
constexpr float kCoasterStationBraking = -25.0f;
constexpr float kCoasterBlockedBraking = -4500.0f;
constexpr float kCoasterArrivalCrawl = 50.0f;
// The single-precision number next above 981.
constexpr float kCoasterGravity = 981.00006f;

// Gravity along the slope between the track ends: down a descent, and up a
// climb once the car runs faster than its minimum speed.
float SlopeAcceleration(GameObjectPtr car, float speed, float minSpeed)
{
    NiPoint3 front;
    NiPoint3 back;
    if (!GetTrackEnds(car, front, back))
    {
        return 0.0f;
    }
    const NiPoint3 along = front - back;
    const float horizontal = std::sqrt(along.x * along.x + along.y * along.y);
    // Ends straight above each other, or at the same point, would divide by zero below, so they
    // give no slope acceleration.
    if (horizontal == 0.0f)
    {
        return 0.0f;
    }
    // The sine of the slope angle is the height over the distance between the ends: 300 level and
    // 400 high give 0.8, so about 785 before GRAVITYSCALE.
    float gravity = kCoasterGravity * std::sin(std::atan(std::fabs(along.z) / horizontal));
    gravity *= VariableOr<float>(*car, GRAVITYSCALE, 1.0f);
    // At or below the minimum speed a climb gives the positive value too, so the slope does not
    // slow the car further.
    return along.z > 0.0f && speed > minSpeed ? -gravity : gravity;
}
} // namespace

void CoasterAIController::Update(GameObjectPtr car)
{
    if (!car || !car->GetFlag(COASTER))
    {
        return;
    }
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    const float dt = StepTime();
    float speed = car->GetVariable<NiPoint3>(MOVETRANSLATION).x;
    const float friction = VariableOr<float>(*car, FRICTION, kCoasterFriction);
    float minSpeed = VariableOr<float>(*car, MINSPEED, kCoasterMinSpeed);
    float drive = VariableOr<float>(*car, ACCELERATION, kCoasterDrive);
    float braking = VariableOr<float>(*car, DECELERATION, kCoasterStationBraking);
    if (braking > 0.0f)
    {
        braking = -braking;
    }
    if (const float* scale = car->FindVariableQuiet<float>(SCALEMINSPEED))
    {
        minSpeed *= *scale;
        drive *= *scale;
        braking *= *scale;
    }

    const int32_t state = GetMoveState(car);
    UpdateTrackReservation(car);
    const uint32_t front = car->GetVariable<uint32_t>(FRONTINTERACTOR);
    uint32_t stationId = FindLinkedObjectWithFlag(car, BUILDING, 0);
    if (state != kRailParked && state != kRailHalted)
    {
        if (const GameObjectPtr station = manager.FindObject(stationId))
        {
            const uint32_t start = FindLinkedObjectWithFlag(station, JAMBLESSRAIL, 0);
            if (start != 0 && start != front)
            {
                // stationId keeps its value after the unlink, so the departing case below can
                // still see in this update that the car has left the station's track piece.
                UnlinkObjectsWithFlag(car, BUILDING);
            }
        }
        else
        {
            stationId = FindLinkedObjectWithFlagById(front, BUILDING);
            if (const GameObjectPtr beside = manager.FindObject(stationId))
            {
                LinkObjects(car, beside);
            }
        }
        TriggerObjectsAhead(car);
    }

    float acceleration = 0.0f;
    switch (state)
    {
    case kRailDeparting:
        if (const GameObjectPtr station = manager.FindObject(stationId);
            front != 0 && station && FindLinkedObjectWithFlag(station, JAMBLESSRAIL, 0) != front)
        {
            SetMoveState(car, kRailCruising);
        }
        [[fallthrough]];
    case kRailCruising:
    case kRailArriving:
        acceleration = SlopeAcceleration(car, speed, minSpeed);
        if (speed != 0.0f)
        {
            acceleration -= friction;
        }
        // At rest on level track the acceleration is 0, so the default drive of 2.5 sets the car
        // going; a descent that already gives more is left alone.
        if (speed < minSpeed && acceleration <= drive)
        {
            acceleration = drive;
        }
        break;
    case kRailHalted:
        break;
    default:
        WaitAtHome(car);
        break;
    }

    bool blocked = false;
    if (state != kRailParked)
    {
        blocked = !IsWayAheadFree(car, true);
        if (front != 0)
        {
            if (blocked || state == kRailHalted)
            {
                // The stronger of twice the station braking and the fixed value wins: -25 gives
                // -50, so -4500 is used, while -3000 gives -6000.
                const float brake = braking != 0.0f && 2.0f * braking < kCoasterBlockedBraking
                                        ? 2.0f * braking
                                        : kCoasterBlockedBraking;
                if (speed > 0.0f)
                {
                    acceleration += brake;
                }
                else
                {
                    // Clearing the acceleration as well keeps the drive from starting a car that
                    // stands blocked.
                    speed = 0.0f;
                    acceleration = 0.0f;
                }
            }
            if (stationId != 0 && FindLinkedObjectWithFlagById(stationId, JAMBLESSRAIL) == front)
            {
                if (state == kRailCruising)
                {
                    SetMoveState(car, kRailArriving);
                }
                else if (state == kRailArriving)
                {
                    if (const GameObjectPtr start = manager.FindObject(front))
                    {
                        NiPoint3 stop = start->GetVariable<NiPoint3>(TRANSLATION);
                        float heading = 0.0f;
                        GetStartPlacement(manager.FindObject(stationId), car, stop, heading);
                        const float distance =
                            (stop - car->GetVariable<NiPoint3>(TRANSLATION)).Length();
                        const float arriving = speed;
                        // A crawl of at least 50 keeps a car that braked early moving towards the
                        // stop; the overrun test uses the speed it came with.
                        speed = std::max(speed, kCoasterArrivalCrawl);
                        if (arriving * dt > distance)
                        {
                            speed = 0.0f;
                            acceleration = 0.0f;
                            SetMoveState(car, kRailParked);
                        }
                        else if (speed * (-speed / braking) * 0.5f + arriving * dt >= distance)
                        {
                            // Reached once the stopping distance plus this step covers the rest of
                            // the way: speed 100 and braking -25 need 200, plus 10 at a dt of 0.1.
                            // The minimum keeps any harder braking for a blocked track.
                            acceleration = std::min(acceleration, braking - friction);
                        }
                    }
                }
            }
        }
        // Clamping at 0 keeps braking or a steep climb from rolling the car backwards.
        speed = std::max(0.0f, speed + acceleration * dt);
        const float* limit = car->FindVariableQuiet<float>(MAXSPEED);
        if (limit && *limit > 0.0f && speed > *limit)
        {
            speed = *limit;
        }
    }
    car->GetVariable<NiPoint3>(MOVETRANSLATION).x = speed;
    car->GetVariable<float>(MOVETIME) += dt;
    if (state != kRailParked)
    {
        MoveAlongTrack(car, speed * dt, blocked);
    }
    FinishVehicleUpdate(car);
}
