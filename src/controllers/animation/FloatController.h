#pragma once
// The controller kind "float": an object floats on water, bobbing with its
// swing and rocking with the wind, or sinks 7 units per update onto the
// ground where no water carries it, its tilts stepping toward the ground's.

#include "ai/controllers/AIController.h"

class FloatController : public AIController
{
public:
    void Update(GameObjectPtr object) override;
};

// MAXTILT in radians, 0.07 without it.
float GetMaxTilt(const GameObject& object);
// The vertical swing of a floating object; the tilts about y and x into the
// outputs. Without MAXTILT and SWINGAMPLITUDE: 0, outputs unchanged.
float ComputeFloatMotion(const GameObject& object, float& tiltY, float& tiltX);
