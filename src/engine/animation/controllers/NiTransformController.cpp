/*
 * Samples one transform interpolator and writes the result to a scene object. Update gets the
 * value through the base class's GetUpdateValue and applies it with WriteTransform;
 * LocalTransformOf goes the other way and reads an object's transform to make or refresh pose
 * interpolators. Both helpers are static and keep no state, so other controllers can share them.
 */
#include "engine/animation/controllers/NiTransformController.h"

#include "engine/animation/blend/NiBlendAccumTransformInterpolator.h"
#include "engine/animation/blend/NiBlendTransformInterpolator.h"
#include "engine/animation/controllers/NiControllerFields.h"
#include "engine/animation/interp/NiTransformInterpolator.h"
#include "engine/main/math/MathHelpers.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <cmath>

constexpr auto NiTransformController::Fields()
{
    return std::tuple{
        NiOldKeyDataField<NiTransformData, NiTransformInterpolator>(&Self::m_spInterpolator),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiTransformController, NiSingleInterpController);

// Parts that are not valid leave the object's own values untouched, so a value with only a
// rotation does not move or resize it.
void NiTransformController::WriteTransform(NiAVObject& object, const NiQuatTransform& value,
                                           float scaleFactor)
{
    if (value.IsTranslateValid())
    {
        object.SetTranslate(value.m_kTranslate);
    }
    if (value.IsRotateValid())
    {
        const NiRotQuat& q = value.m_kRotate;
        // QuaternionToRotationMatrix gets W first, then X, Y and Z.
        const float values[4] = {q.m_fW, q.m_fX, q.m_fY, q.m_fZ};
        NiRotMatrix rotation;
        QuaternionToRotationMatrix(values, rotation);
        object.SetRotate(rotation);
    }
    if (value.IsScaleValid())
    {
        // Replaces the object's scale instead of multiplying it, so the factor does not build up
        // over updates: a value of -2 with factor 1.5 gives 3 each time.
        object.SetScale(std::fabs(value.m_fScale) * scaleFactor);
    }
}

// A null object gives a default-constructed value, so callers may pass the result of a failed
// cast.
NiQuatTransform NiTransformController::LocalTransformOf(const NiAVObject* object)
{
    NiQuatTransform transform;
    if (object)
    {
        transform.SetTranslate(object->GetTranslate());
        NiRotQuat rotation;
        rotation.FromRotation(object->GetRotate());
        transform.SetRotate(rotation);
        transform.SetScale(object->GetScale());
    }
    return transform;
}

void NiTransformController::Update(float time)
{
    NiQuatTransform value;
    auto* target = NiDynamicCast<NiAVObject>(m_pkTarget);
    // GetUpdateValue comes first, so the interpolator is updated even when the target is not a
    // scene object.
    if (GetUpdateValue(time, value) && target)
    {
        WriteTransform(*target, value, 1.0f);
    }
}

bool NiTransformController::InterpTargetIsCorrectType(NiObjectNET* target) const
{
    return NiDynamicCast<NiAVObject>(target) != nullptr;
}

NiInterpolator* NiTransformController::CreatePoseInterpolator(uint16_t)
{
    return new NiTransformInterpolator(LocalTransformOf(NiDynamicCast<NiAVObject>(m_pkTarget)));
}

// Reads the target's transform again into an existing pose; an interpolator of another kind is
// left as it is.
void NiTransformController::SynchronizePoseInterpolator(NiInterpolator* interpolator, uint16_t)
{
    if (auto* pose = NiDynamicCast<NiTransformInterpolator>(interpolator))
    {
        pose->SetPoseValue(LocalTransformOf(NiDynamicCast<NiAVObject>(m_pkTarget)));
    }
}

NiBlendInterpolator*
NiTransformController::CreateBlendInterpolator(uint16_t, bool managerControlled, bool accumulate,
                                               float weightThreshold, uint8_t arraySize)
{
    // Both kinds get the same settings; the slot index plays no part because there is only one
    // interpolator.
    if (accumulate)
    {
        return new NiBlendAccumTransformInterpolator(managerControlled, weightThreshold, arraySize);
    }
    return new NiBlendTransformInterpolator(managerControlled, weightThreshold, arraySize);
}

bool NiTransformController::InterpolatorIsCorrectType(NiInterpolator* interpolator, uint16_t) const
{
    return interpolator && interpolator->IsTransformValueSupported();
}
