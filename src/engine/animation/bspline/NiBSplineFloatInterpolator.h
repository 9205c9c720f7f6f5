/*
 * Binds the single-channel template to one float per control point; evaluation, streaming and
 * copying all come from that base, and this class adds only its label and type query.
 */
#pragma once
// A float from a one-dimensional B-spline.

#include "engine/animation/bspline/NiBSplineValueInterpolator.h"

class NiBSplineFloatInterpolator
    : public NiBSplineValueInterpolator<NiBSplineFloatInterpolator, float, 1>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    // Public because the base template reads it in GetDebugStrings.
    static constexpr const char* HandleLabel = "m_kFloatCPHandle";

    NiBSplineFloatInterpolator() = default;
    NiBSplineFloatInterpolator(NiBSplineData* data, uint32_t handle, NiBSplineBasisData* basis)
        : NiBSplineValueInterpolator(data, handle, basis)
    {
    }

    bool IsFloatValueSupported() const override { return true; }
};

using NiBSplineFloatInterpolatorPtr = NiRefPtr<NiBSplineFloatInterpolator>;
