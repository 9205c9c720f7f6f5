/*
 * Declares a blend that yields whole transforms and, unlike the blends built on
 * NiBlendValueInterpolator, adds no field for the last result.
 */
#pragma once
// The weighted blend of several transform interpolators, part by part.

#include "engine/animation/blend/NiBlendInterpolator.h"
#include "engine/main/stream/NiFieldObject.h"

class NiBlendTransformInterpolator
    : public NiFieldObject<NiBlendTransformInterpolator, NiBlendInterpolator>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiBlendTransformInterpolator() = default;
    NiBlendTransformInterpolator(bool managerControlled, float weightThreshold, uint8_t arraySize)
        : FieldObject(managerControlled, weightThreshold, arraySize)
    {
    }

    using NiInterpolator::Update;
    // Without the using-declaration above, this override would hide the base's other Update
    // overloads.
    bool Update(float time, NiObjectNET* target, NiQuatTransform& value) override;
    bool IsTransformValueSupported() const override { return true; }
    // Refuses null as well as entries that do not yield transforms.
    bool InterpolatorIsCorrectType(NiInterpolator* interpolator) const override;
};

extern template class NiFieldObject<NiBlendTransformInterpolator, NiBlendInterpolator>;

using NiBlendTransformInterpolatorPtr = NiRefPtr<NiBlendTransformInterpolator>;
