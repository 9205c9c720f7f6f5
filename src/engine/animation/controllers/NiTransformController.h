#pragma once
// Moves one scene object by a transform interpolator: each valid part of the
// value becomes the object's local translation, rotation or scale. Files
// that name "NiKeyframeController" load as this class.

#include "engine/animation/controllers/NiSingleInterpController.h"
#include "engine/main/stream/NiFieldObject.h"

class NiAVObject;

class NiTransformController : public NiFieldObject<NiTransformController, NiSingleInterpController>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiTransformController() = default;

    // Writes the valid parts of the value; the scale as its absolute value
    // times the factor.
    static void WriteTransform(NiAVObject& object, const NiQuatTransform& value, float scaleFactor);
    // The object's local transform as a value.
    static NiQuatTransform LocalTransformOf(const NiAVObject* object);

    void Update(float time) override;
    bool IsTransformController() const override { return true; }
    bool InterpTargetIsCorrectType(NiObjectNET* target) const override;
    NiInterpolator* CreatePoseInterpolator(uint16_t index) override;
    void SynchronizePoseInterpolator(NiInterpolator* interpolator, uint16_t index) override;
    NiBlendInterpolator* CreateBlendInterpolator(uint16_t index, bool managerControlled,
                                                 bool accumulate, float weightThreshold,
                                                 uint8_t arraySize) override;
    bool InterpolatorIsCorrectType(NiInterpolator* interpolator, uint16_t index) const override;
};

extern template class NiFieldObject<NiTransformController, NiSingleInterpController>;

using NiTransformControllerPtr = NiRefPtr<NiTransformController>;
