#pragma once
// The weighted blend of several transform interpolators, part by part.

#include "engine/animation/blend/NiBlendInterpolator.h"
#include "engine/main/stream/NiFieldObject.h"

class NiBlendTransformInterpolator
    : public NiFieldObject<NiBlendTransformInterpolator, NiBlendInterpolator>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBlendTransformInterpolator() = default;
    NiBlendTransformInterpolator(bool managerControlled, float weightThreshold, uint8_t arraySize)
        : FieldObject(managerControlled, weightThreshold, arraySize)
    {
    }

    using NiInterpolator::Update;
    bool Update(float time, NiObjectNET* target, NiQuatTransform& value) override;
    bool IsTransformValueSupported() const override { return true; }
    bool InterpolatorIsCorrectType(NiInterpolator* interpolator) const override;

private:
    friend FieldObject;
    static constexpr auto Fields();
};

extern template class NiFieldObject<NiBlendTransformInterpolator, NiBlendInterpolator>;

using NiBlendTransformInterpolatorPtr = NiRefPtr<NiBlendTransformInterpolator>;
