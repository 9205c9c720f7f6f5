/*
 * Combines the float interpolator with 16-bit control points through NiBSplineCompact.
 */
#pragma once
// The compact form of NiBSplineFloatInterpolator.

#include "engine/animation/bspline/NiBSplineCompact.h"
#include "engine/animation/bspline/NiBSplineFloatInterpolator.h"

// The single channel means one offset and one half range serve the whole curve.
class NiBSplineCompFloatInterpolator
    : public NiBSplineCompact<NiBSplineCompFloatInterpolator, NiBSplineFloatInterpolator, 1>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBSplineCompFloatInterpolator() = default;
    NiBSplineCompFloatInterpolator(NiBSplineData* data, uint32_t handle, NiBSplineBasisData* basis)
        : NiBSplineCompact(data, handle, basis)
    {
    }
};

using NiBSplineCompFloatInterpolatorPtr = NiRefPtr<NiBSplineCompFloatInterpolator>;
