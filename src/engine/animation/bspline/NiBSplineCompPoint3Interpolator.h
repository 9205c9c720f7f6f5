/*
 * Combines the point interpolator with 16-bit control points through NiBSplineCompact.
 */
#pragma once
// The compact form of NiBSplinePoint3Interpolator.

#include "engine/animation/bspline/NiBSplineCompact.h"
#include "engine/animation/bspline/NiBSplinePoint3Interpolator.h"

// One channel covers the whole point, so x, y and z share an offset and a half range.
class NiBSplineCompPoint3Interpolator
    : public NiBSplineCompact<NiBSplineCompPoint3Interpolator, NiBSplinePoint3Interpolator, 1>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBSplineCompPoint3Interpolator() = default;
    NiBSplineCompPoint3Interpolator(NiBSplineData* data, uint32_t handle, NiBSplineBasisData* basis)
        : NiBSplineCompact(data, handle, basis)
    {
    }
};

using NiBSplineCompPoint3InterpolatorPtr = NiRefPtr<NiBSplineCompPoint3Interpolator>;
