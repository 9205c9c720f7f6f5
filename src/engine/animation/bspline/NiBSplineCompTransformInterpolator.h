#pragma once
// The compact form of NiBSplineTransformInterpolator: an offset and a half
// range for each of translation, rotation and scale.

#include "engine/animation/bspline/NiBSplineCompact.h"
#include "engine/animation/bspline/NiBSplineTransformInterpolator.h"

class NiBSplineCompTransformInterpolator
    : public NiBSplineCompact<NiBSplineCompTransformInterpolator, NiBSplineTransformInterpolator, 3>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBSplineCompTransformInterpolator() = default;
    NiBSplineCompTransformInterpolator(NiBSplineData* data, uint32_t translationHandle,
                                       uint32_t rotationHandle, uint32_t scaleHandle,
                                       NiBSplineBasisData* basis)
        : NiBSplineCompact(data, translationHandle, rotationHandle, scaleHandle, basis)
    {
    }
};

using NiBSplineCompTransformInterpolatorPtr = NiRefPtr<NiBSplineCompTransformInterpolator>;
