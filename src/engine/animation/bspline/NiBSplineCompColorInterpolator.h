/*
 * Combines the colour interpolator with 16-bit control points.
 */
#pragma once
// The compact form of NiBSplineColorInterpolator.

#include "engine/animation/bspline/NiBSplineColorInterpolator.h"
#include "engine/animation/bspline/NiBSplineCompact.h"

// The 1 is the number of channels, not components: r, g, b and a share one offset and one half
// range.
class NiBSplineCompColorInterpolator
    : public NiBSplineCompact<NiBSplineCompColorInterpolator, NiBSplineColorInterpolator, 1>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBSplineCompColorInterpolator() = default;
    NiBSplineCompColorInterpolator(NiBSplineData* data, uint32_t handle, NiBSplineBasisData* basis)
        : NiBSplineCompact(data, handle, basis)
    {
    }
};

using NiBSplineCompColorInterpolatorPtr = NiRefPtr<NiBSplineCompColorInterpolator>;
