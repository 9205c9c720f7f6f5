/*
 * Runs a ride as a cycle of phases kept in ANIMATION: pauses at the station, single moves that
 * bring the next vehicle in, and the full turn. MOVETIME counts the time within the phase and
 * ANIMTIME is the phase's length, while TIME is the place in the cycle of length MAXTIME. Update
 * hands over to Pause, Turn or Drive, and these change phase through SetRideAnimation, which also
 * sets the new length and the vehicles' animations. Vehicle motion is measured last, and only
 * while the ride moves.
 */
#include "controllers/vehicles/MountedVehicleHomeController.h"

#include "actors/actor/ActorVariables.h"
#include "actors/actor/ObjectStart.h"
#include "actors/candidates/Interactors.h"
#include "controllers/animation/AnimationSound.h"
#include "controllers/animation/AnimationTime.h"
#include "controllers/vehicles/MountedMaxima.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"

#include <algorithm>
#include <cmath>

namespace {
// Both codes are stops at the station and are handled alike; ANIM_STOP is the one Drive picks
// after the last move of an open ride's cycle.
bool IsPause(AnimCode phase)
{
    return phase == ANIM_EATENERGY || phase == ANIM_STOP;
}

// True for a sequenced ride without vehicles as well, since only a count of exactly 1 is ruled
// out.
bool IsSequencedWithSeveral(const GameObject& ride, size_t vehicles)
{
    return FlagOf(ride, SEQUENCED) && vehicles != 1;
}

// Ramp-up and ramp-down times of a phase: "timestand2" + name and "time" + name + "2stand".
void RampTimes(const GameObject& ride, AnimCode phase, float& up, float& down)
{
    up = AnimFloatOr0(ride, AnimCodes::TimeFromStandKey, phase);
    down = AnimFloatOr0(ride, AnimCodes::TimeToStandKey, phase);
}

void StopRide(GameObjectPtr ride, const MountedVehicleHomeController::Vehicles& vehicles)
{
    MountedVehicleHomeController::SetRideAnimation(ride, ANIM_STAND, vehicles);
    StopStartedObject(ride);
}
} // namespace

// The place of an id in this list is the vehicle's slot in a sequenced ride, so a vehicle added or
// removed shifts the slots after it.
MountedVehicleHomeController::Vehicles
MountedVehicleHomeController::CollectRideVehicles(GameObjectPtr ride)
{
    ObjectSubordinator::IdSet ids;
    OBJECTSUBORDINATOR().CollectSubordinateIdsWithFlag(ride, VEHICLE, ids);
    return Vehicles(ids.begin(), ids.end());
}

void MountedVehicleHomeController::Update(GameObjectPtr ride)
{
    if (!ride)
    {
        return;
    }
    const Vehicles vehicles = CollectRideVehicles(ride);
    if (FlagOf(*ride, OPEN) && !FlagOf(*ride, STARTED))
    {
        StartObject(ride);
    }
    const float* decay = ride->FindVariableQuiet<float>(DECAY);
    // A ride with DECAY at exactly 1 or a negative TIME stays frozen in its phase, although its
    // vehicles are still tracked below.
    const bool halted = (decay && *decay == 1.0f) || ride->GetVariable<float>(TIME) < 0.0f;
    if (!halted)
    {
        const AnimCode phase = VariableOr<AnimCode>(*ride, ANIMATION, ANIM_NONE);
        if (phase == ANIM_STAND && FlagOf(*ride, OPEN))
        {
            SetRideAnimation(ride, ANIM_EATENERGY, vehicles);
        }
        else if (IsPause(phase))
        {
            Pause(ride, vehicles);
        }
        else if (phase == ANIM_RIDE)
        {
            Turn(*ride, vehicles, ride);
        }
        else if (phase == ANIM_DRIVE)
        {
            Drive(*ride, vehicles, ride);
        }
    }
    // Read again because the handlers above may have changed the phase.
    const AnimCode phase = VariableOr<AnimCode>(*ride, ANIMATION, ANIM_NONE);
    if (phase == ANIM_RIDE || phase == ANIM_DRIVE)
    {
        TrackRideVehicleMotion(ride, vehicles);
    }
}

// Waits until the pause is over, then picks the next phase. A closed ride keeps moving while a
// vehicle is occupied and stops at the station once all are empty, except that a sequenced one
// first finishes its cycle.
void MountedVehicleHomeController::Pause(GameObjectPtr ride, const Vehicles& vehicles) const
{
    float& moved = ride->GetVariable<float>(MOVETIME);
    moved += AnimationStepTime(*this);
    if (moved < ride->GetVariable<float>(ANIMTIME))
    {
        return;
    }
    float& time = ride->GetVariable<float>(TIME);
    const bool open = FlagOf(*ride, OPEN);
    if (time >= ride->GetVariable<float>(MAXTIME))
    {
        time = 0.0f;
        if (open)
        {
            SetRideAnimation(ride, ANIM_RIDE, vehicles);
        }
        else if (AnyRideVehicleOccupied(vehicles))
        {
            SetRideAnimation(ride, ANIM_DRIVE, vehicles);
        }
        else
        {
            StopRide(ride, vehicles);
        }
    }
    else if (IsSequencedWithSeveral(*ride, vehicles.size()))
    {
        // The cycle is not complete yet, so the next vehicle is brought to the station, even when
        // the ride has closed meanwhile.
        SetRideAnimation(ride, ANIM_DRIVE, vehicles);
    }
    else if (open || AnyRideVehicleOccupied(vehicles))
    {
        SetRideAnimation(ride, ANIM_RIDE, vehicles);
    }
    else
    {
        StopRide(ride, vehicles);
    }
}

void MountedVehicleHomeController::Turn(GameObject& ride, const Vehicles& vehicles,
                                        GameObjectPtr handle) const
{
    float up = 0.0f;
    float down = 0.0f;
    RampTimes(ride, ANIM_RIDE, up, down);
    float speed = 1.0f;
    if (const float* minSpeed = ride.FindVariableQuiet<float>(MINSPEED))
    {
        // Without MINSPEED the speed stays 1 and SCALEMINSPEED is not applied. With MINSPEED 2, a
        // scale of 1.5 and a ramp of 4, the speed becomes 3 and the ramp 6.
        const float m = *minSpeed <= 0.0f ? 1.0f : *minSpeed;
        const float k = VariableOr<float>(ride, SCALEMINSPEED, 1.0f);
        speed = m * k;
        up *= k;
        down *= k;
    }
    const float step = RideTimeStep(ride, speed, up, down);
    float& moved = ride.GetVariable<float>(MOVETIME);
    float& time = ride.GetVariable<float>(TIME);
    const float cycle = ride.GetVariable<float>(MAXTIME);
    moved += step;
    time += step;
    if (time >= cycle)
    {
        // TIME wraps at each lap, for example from 40.3 to about 0.3 in a cycle of 40, while
        // MOVETIME runs on through all laps.
        time -= cycle;
    }
    if (moved >= ride.GetVariable<float>(ANIMTIME))
    {
        // TIME must be 0 before the phase changes, because SetRideAnimation derives the vehicle at
        // the station from it.
        time = 0.0f;
        SetRideAnimation(handle, ANIM_EATENERGY, vehicles);
    }
}

void MountedVehicleHomeController::Drive(GameObject& ride, const Vehicles& vehicles,
                                         GameObjectPtr handle) const
{
    float up = 0.0f;
    float down = 0.0f;
    RampTimes(ride, ANIM_DRIVE, up, down);
    const float step = RideTimeStep(ride, VariableOr<float>(ride, MINSPEED, 1.0f), up, down);
    float& moved = ride.GetVariable<float>(MOVETIME);
    float& time = ride.GetVariable<float>(TIME);
    const float cycle = ride.GetVariable<float>(MAXTIME);
    moved += step;
    // The cap lets TIME land exactly on the cycle length, which Pause takes as the sign that the
    // cycle is complete.
    time = std::min(time + step, cycle);
    const float length = ride.GetVariable<float>(ANIMTIME);
    if (moved < length)
    {
        return;
    }
    // Half a move of tolerance absorbs uneven steps: with a cycle of 40 and moves of 10, a TIME
    // near 30 is not the last move, but anything above 35 is.
    const bool lastMove = time > cycle - length / 2.0f;
    SetRideAnimation(handle, lastMove && FlagOf(ride, OPEN) ? ANIM_STOP : ANIM_EATENERGY, vehicles);
}

// Call this once per update, since it overwrites CURRENTSPEED. That variable holds the previous
// update's step, not a rate, and both ramps build on it.
float MountedVehicleHomeController::RideTimeStep(GameObject& ride, float speed, float up,
                                                 float down) const
{
    const float dt = AnimationStepTime(*this);
    float* current = ride.FindVariableQuiet<float>(CURRENTSPEED);
    if (!current)
    {
        return speed * dt;
    }
    const float length = ride.GetVariable<float>(ANIMTIME);
    const float moved = ride.GetVariable<float>(MOVETIME);
    if (up + down > length)
    {
        // Ramps longer than the phase lose half the excess each: 6 and 6 in a phase of 10 become 5
        // and 5. A ramp cut to 0 or below counts as no ramp.
        const float cut = (up + down - length) / 2.0f;
        up -= cut;
        down -= cut;
    }
    const float full = (speed <= 0.0f ? 1.0f : speed) * dt;
    float step = 0.0f;
    if (moved >= length - down)
    {
        // Slowing down shrinks the previous step by a constant factor: a full step of 0.1 and a
        // ramp of 2 leave 95 percent of it each update.
        step = down > 0.0f ? *current * (1.0f - full / down) : full;
        // The ramp never stalls, so the phase always ends.
        step = std::max(step, 0.05f * dt);
    }
    else
    {
        // Speeding up adds equal amounts: with a full step and dt of 0.1 and a ramp of 2, each
        // update adds 0.005, so full speed takes 20 updates from rest.
        step = up > 0.0f ? *current + full * dt / up : full;
        step = std::min(step, full);
    }
    *current = step;
    return step;
}

// Switches the ride and its vehicles to a phase. Asking for the phase already running changes
// nothing, so its clock is not restarted.
void MountedVehicleHomeController::SetRideAnimation(GameObjectPtr ride, AnimCode phase,
                                                    const Vehicles& vehicles)
{
    const size_t n = vehicles.size();
    const bool sequenced = FlagOf(*ride, SEQUENCED);
    // This must come before the comparison below: a ride with one vehicle that is already turning
    // and is asked to drive then simply goes on.
    if (phase == ANIM_DRIVE && !IsSequencedWithSeveral(*ride, n))
    {
        phase = ANIM_RIDE;
    }
    AnimCode& animation = ride->GetVariable<AnimCode>(ANIMATION);
    if (animation == phase)
    {
        return;
    }
    animation = phase;
    // Without vehicles only the phase changes; MOVETIME and ANIMTIME keep their values.
    if (n == 0)
    {
        return;
    }
    ride->GetVariable<float>(MOVETIME) = 0.0f;
    const float cycle = ride->GetVariable<float>(MAXTIME);
    const float per = sequenced ? cycle / static_cast<float>(n) : cycle;
    float& length = ride->GetVariable<float>(ANIMTIME);
    if (phase == ANIM_DRIVE)
    {
        length = per;
    }
    else if (phase == ANIM_RIDE)
    {
        const uint32_t* laps = ride->FindVariableQuiet<uint32_t>(MAXNUMLAP);
        // A cycle of 40 with MAXNUMLAP 3 turns for 120.
        length = laps ? cycle * static_cast<float>(*laps) : cycle;
    }
    else
    {
        length = AnimFloatOr0(*ride, AnimCodes::TimeKey, phase);
    }
    size_t atStation = 0;
    if (sequenced)
    {
        // With 4 vehicles and a cycle of 40 a slot lasts 10, so TIME 20 puts vehicle 2 at the
        // station and TIME 40 wraps round to vehicle 0.
        const float slots = std::trunc(ride->GetVariable<float>(TIME) / per);
        // A cycle of length 0 (or a time out of range) has vehicle 0 at the station.
        atStation = std::isfinite(slots) && slots >= 0.0f && slots < 1.0e9f
                        ? static_cast<size_t>(slots) % n
                        : 0;
    }
    for (size_t j = 0; j < n; ++j)
    {
        const GameObjectPtr vehicle = GAMEOBJECTMANAGER().FindObject(vehicles[j]);
        if (!vehicle)
        {
            continue;
        }
        AnimCode shown = phase;
        AnimCode& current = vehicle->GetVariable<AnimCode>(ANIMATION);
        if (!IsPause(phase))
        {
            if (IsPause(current) && vehicle->HasVariable<float>(MOUNTEDVELOCITY))
            {
                // The vehicle leaves the station with fresh measurements.
                ResetMountedMotion(vehicle);
            }
        }
        else if (sequenced && j != atStation)
        {
            // Only the vehicle at the station shows the pause, so it alone gets fresh measurements
            // when the ride moves off.
            shown = ANIM_STAND;
        }
        // This needs the old and the new animation, so it has to run before the assignment.
        ChangeAnimationSound(vehicle, current, shown);
        current = shown;
    }
}

// Reads only the mount node counts, without the fallback to subordinate objects that
// IsVehicleBoarded has.
bool MountedVehicleHomeController::AnyRideVehicleOccupied(const Vehicles& vehicles)
{
    return std::any_of(vehicles.begin(), vehicles.end(), [](uint32_t id) {
        const GameObjectPtr vehicle = GAMEOBJECTMANAGER().FindObject(id);
        if (!vehicle)
        {
            return false;
        }
        const auto& counts = vehicle->GetVariable<STDvector<int32_t>>(MOUNTNODECOUNTLIST);
        return std::any_of(counts.begin(), counts.end(), [](int32_t c) { return c > 0; });
    });
}

void MountedVehicleHomeController::TrackRideVehicleMotion(GameObjectPtr ride,
                                                          const Vehicles& vehicles)
{
    const NiPoint3 zero(0.0f, 0.0f, 0.0f);
    for (const uint32_t id : vehicles)
    {
        const GameObjectPtr vehicle = GAMEOBJECTMANAGER().FindObject(id);
        if (!vehicle || !vehicle->HasVariable<float>(MOUNTEDVELOCITY))
        {
            continue;
        }
        NiPoint3& last = vehicle->GetVariable<NiPoint3>(MOUNTEDVELOCITYTRANSLATION);
        NiPoint3 node = zero;
        NiPoint3 angles;
        if (!FindNodePlacement(VariableOr<String>(*vehicle, PARENTNODENAME, String()), ride, node,
                               angles))
        {
            node = zero;
        }
        // A zero position means that none is known, as after a reset or when the node was not
        // found. Such an update only stores the position, because measuring from zero would show a
        // huge jump.
        if (!(last == zero) && !(node == zero))
        {
            UpdateMountedVelocity(vehicle, last, node);
            for (const HashKey key : {MAXMOUNTEDVELOCITY, MAXMOUNTEDACCELERATION})
            {
                if (float* best = ride->FindVariableQuiet<float>(key))
                {
                    *best = std::max(*best, VariableOr<float>(*vehicle, key, 0.0f));
                }
            }
        }
        last = node;
    }
}
