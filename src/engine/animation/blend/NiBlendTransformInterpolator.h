#pragma once
// The weighted blend of several transform interpolators, part by part.

#include "engine/animation/blend/NiBlendInterpolator.h"

class NiBlendTransformInterpolator : public NiBlendInterpolator
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBlendTransformInterpolator() = default;
    NiBlendTransformInterpolator(bool managerControlled, float weightThreshold, uint8_t arraySize)
        : NiBlendInterpolator(managerControlled, weightThreshold, arraySize)
    {
    }

    using NiInterpolator::Update;
    bool Update(float time, NiObjectNET* target, NiQuatTransform& value) override;
    bool IsTransformValueSupported() const override { return true; }
    bool InterpolatorIsCorrectType(NiInterpolator* interpolator) const override;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;
};

using NiBlendTransformInterpolatorPtr = NiRefPtr<NiBlendTransformInterpolator>;
