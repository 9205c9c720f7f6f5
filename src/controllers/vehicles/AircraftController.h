#pragma once
// The controller kind "aircraft": small aircraft of a ride wait on their
// home's pad while they recharge, climb straight up to their flying height,
// circle the home for at least 30 seconds, slide back toward it and land.
// Positions are set directly; the height follows the ground.

#include "ai/controllers/AIController.h"

#include <cstdint>

class AircraftController : public AIController
{
public:
    enum State : int32_t
    {
        kAtHome = 0,
        kClimbing = 1,
        kCruising = 2,
        kReturning = 3,
        kLanding = 4,
    };

    void Update(GameObjectPtr aircraft) override;

    static int32_t GetAircraftState(GameObject& aircraft);
    static void SetAircraftState(GameObject& aircraft, int32_t state);
    // Turns the heading toward TARGETROTATION z, the shorter way, so that it
    // arrives in `steps` updates; a step never passes the target.
    static void TurnTowardTargetRotation(GameObjectPtr aircraft, float steps);

private:
    void AtHome(GameObjectPtr aircraft) const;
    void Climb(GameObjectPtr aircraft) const;
    void Cruise(GameObjectPtr aircraft) const;
    void Return(GameObjectPtr aircraft) const;
    void Land(GameObjectPtr aircraft) const;
    // Moves the target point on along the circle around the home; false (and
    // the aircraft returning) without a home.
    bool NextCircleTarget(GameObjectPtr aircraft, NiPoint3& target) const;
    // Units per second: MINSPEED x SCALEMINSPEED.
    static float SpeedOf(const GameObject& aircraft);
    float StepTime() const;
};
