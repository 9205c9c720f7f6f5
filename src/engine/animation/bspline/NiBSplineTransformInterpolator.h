#pragma once
// A transform from three B-spline channels: translation (3 floats),
// rotation (w, x, y, z, normalised after evaluation) and scale (1 float).
// A channel without control points keeps its part of the constant
// transform, valid or not; a transform invalid as a whole has no value.

#include "engine/animation/bspline/NiBSplineInterpolator.h"
#include "engine/animation/interp/NiTransformChannel.h"
#include "engine/main/stream/NiFieldObject.h"

class NiBSplineTransformInterpolator
    : public NiFieldObject<NiBSplineTransformInterpolator, NiBSplineInterpolator>
{
    NI_DECLARE_FIELD_CLASS;

public:
    using enum NiTransformChannel;

    NiBSplineTransformInterpolator() = default;
    NiBSplineTransformInterpolator(NiBSplineData* data, uint32_t translationHandle,
                                   uint32_t rotationHandle, uint32_t scaleHandle,
                                   NiBSplineBasisData* basis);

    using NiInterpolator::Update;
    bool Update(float time, NiObjectNET* target, NiQuatTransform& value) override;
    bool IsTransformValueSupported() const override { return true; }

    const NiQuatTransform& GetPoseValue() const { return m_kTransformValue; }
    void SetPoseValue(const NiQuatTransform& pose) { m_kTransformValue = pose; }

    uint16_t GetChannelCount() const override { return 3; }
    uint16_t GetDimension(uint16_t channel) const override;
    bool GetChannelPosed(uint16_t channel) const override;
    uint32_t GetControlHandle(uint16_t channel) const override;
    void SetControlHandle(uint32_t handle, uint16_t channel) override;

    // The pose is kept as written: its rotation snapped.
    void SaveBinary(NiSceneStream& stream) override;

protected:
    // What the compact form's copies take of this layer.
    void CopyValueFieldsTo(NiBSplineTransformInterpolator* copy, NiCloneContext& context) const
    {
        CopyFieldsTo(copy, context);
    }

    NiQuatTransform m_kTransformValue;
    uint32_t m_akHandles[3] = {InvalidHandle, InvalidHandle, InvalidHandle};
};

extern template class NiFieldObject<NiBSplineTransformInterpolator, NiBSplineInterpolator>;

using NiBSplineTransformInterpolatorPtr = NiRefPtr<NiBSplineTransformInterpolator>;
