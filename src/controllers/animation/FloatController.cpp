/*
 * Update compares the ground and swim heights under the object and picks one of three cases:
 * float, sink or rest. Floating takes its swing and tilts from ComputeFloatMotion, which derives
 * them from the run count, the object's id and the wind; sinking eases the angles with StepTilt.
 * The controller keeps no state of its own: TRANSLATION and ROTATION on the object carry the
 * motion from one update to the next.
 */
#include "controllers/animation/FloatController.h"

#include "actors/actor/ActorVariables.h"
#include "actors/motion/TransformHelpers.h"
#include "ai/AITime.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/registration/FastSinTable.h"

#include <algorithm>
#include <cmath>

namespace {
// How far a sinking object turns per update, and how near counts as there.
constexpr float kTiltStep = 0.07f;
constexpr float kTiltCatch = 0.04f;

// One step of a tilt angle toward its target, the shorter way round.
float StepTilt(float current, float target)
{
    // A negative distance gains a full turn, so a distance of half a turn or more means that
    // turning down is shorter: from 0.1 to 6.2 the distance is 6.1, and the angle steps down to
    // 0.03.
    float distance = target - current;
    if (distance < 0.0f)
    {
        distance += TwoPi;
    }
    const float next = current + (distance >= Pi ? -kTiltStep : kTiltStep);
    // Taking the target itself once it is near ends the approach: from 0 to 0.2 the angle goes
    // 0.07, 0.14, then 0.2, as 0.21 would be just 0.01 off.
    float result = distance > 0.0f && std::fabs(next - target) > kTiltCatch ? next : target;
    WrapAngle(result);
    return result;
}
} // namespace

float GetMaxTilt(const GameObject& object)
{
    const float* degrees = object.FindVariableQuiet<float>(MAXTILT);
    return degrees ? *degrees * Pi / 180.0f : 0.07f;
}

float ComputeFloatMotion(const GameObject& object, float& tiltY, float& tiltX)
{
    const float* amplitude = object.FindVariableQuiet<float>(SWINGAMPLITUDE);
    if (!object.HasVariable<float>(MAXTILT) && !amplitude)
    {
        return 0.0f;
    }
    const float frequency = VariableOr<float>(object, SWINGFREQUENCE, 0.5f);
    const NiPoint3 footprint = PointOf(object, STANDSPACE);
    const float phase = static_cast<float>(AITIME().GetRunCount()) * TwoPi * frequency;
    // The id shifts the sine, so objects with different ids do not rock in step.
    const auto offset = static_cast<float>(object.id);
    const float swing =
        amplitude && *amplitude != 0.0f ? (FastSin(offset + phase) - 0.5f) * *amplitude : 0.0f;
    float rx = 1.0f;
    float ry = 1.0f;
    if (footprint.x > 0.0f && footprint.y > 0.0f)
    {
        // The shorter side gets the slower and smaller rocking: a footprint of 2 by 4 gives rx 0.5
        // and ry 1.
        rx = footprint.x > footprint.y ? 1.0f : footprint.x / footprint.y;
        ry = footprint.y > footprint.x ? 1.0f : footprint.y / footprint.x;
    }
    const float tilt = (AIWEATHERSYSTEM().wind + 1.0f) * 0.5f * GetMaxTilt(object);
    tiltX = FastSin(rx * phase + offset) * rx * tilt;
    tiltY = FastSin(ry * phase + offset) * ry * tilt;
    return swing;
}

void FloatController::Update(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    NiPoint3& translation = object->GetVariable<NiPoint3>(TRANSLATION);
    NiPoint3& rotation = object->GetVariable<NiPoint3>(ROTATION);
    const float startHeight = translation.z;
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    float pitch = 0.0f;
    float roll = 0.0f;
    const float ground = collision.GetGroundPose(object, pitch, roll);
    const float swim = collision.GetSwimPose(object, pitch, roll);
    if (swim > ground)
    {
        // ComputeFloatMotion can leave its outputs unchanged, so what the pose calls wrote must be
        // cleared first.
        pitch = 0.0f;
        roll = 0.0f;
        const float swing = ComputeFloatMotion(*object, pitch, roll);
        translation.z = swim + swing;
        rotation.x = roll;
        rotation.y = pitch;
    }
    else if (translation.z > ground)
    {
        translation.z = std::max(ground, translation.z - 7.0f);
        rotation.x = StepTilt(rotation.x, roll);
        rotation.y = StepTilt(rotation.y, pitch);
    }
    else
    {
        translation.z = ground;
        rotation.y = pitch;
        rotation.x = roll;
    }
    if (translation.z != startHeight)
    {
        object->boundCenter =
            NiPoint3(translation.x, translation.y, translation.z + PointOf(*object, DIMENSION).z);
    }
}
