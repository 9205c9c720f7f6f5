#pragma once
// Process-wide settings of the move helpers. The navigation controller sets
// them from its configuration when it starts; the planners, the position
// checks, the direct animation step and the turning moves read them.

#include "core/Singleton.h"

#include <numbers>

struct MoveSettings
{
    // Whether visitors count as obstacles for the path planners and checks.
    bool VisitorCollision = false;
    // Whether an animation that drives its object directly corrects the
    // object's drift from the animation's target.
    bool AdjustAnimTargetDeviation = false;
    // The largest turn of one motion step, in radians.
    float MaxTurnStep = std::numbers::pi_v<float>;
};

inline MoveSettings& MOVESETTINGS()
{
    return Singleton<MoveSettings>::Instance();
}
