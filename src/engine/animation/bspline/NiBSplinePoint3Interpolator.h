/*
 * Binds the single-channel template to NiPoint3 with three floats per control point; the base
 * evaluates them together and copies them into the point as one block.
 */
#pragma once
// A point from a three-dimensional B-spline.

#include "engine/animation/bspline/NiBSplineValueInterpolator.h"

class NiBSplinePoint3Interpolator
    : public NiBSplineValueInterpolator<NiBSplinePoint3Interpolator, NiPoint3, 3>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    // Public because the base template reads it in GetDebugStrings.
    static constexpr const char* HandleLabel = "m_kPoint3CPHandle";

    NiBSplinePoint3Interpolator() = default;
    NiBSplinePoint3Interpolator(NiBSplineData* data, uint32_t handle, NiBSplineBasisData* basis)
        : NiBSplineValueInterpolator(data, handle, basis)
    {
    }

    bool IsPoint3ValueSupported() const override { return true; }
};

using NiBSplinePoint3InterpolatorPtr = NiRefPtr<NiBSplinePoint3Interpolator>;
