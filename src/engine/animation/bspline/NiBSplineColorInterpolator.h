/*
 * Yields a colour by evaluating a single spline channel whose control points hold four components
 * each.
 */
#pragma once
// A colour (r, g, b, a) from a four-dimensional B-spline.

#include "engine/animation/bspline/NiBSplineValueInterpolator.h"

class NiBSplineColorInterpolator
    : public NiBSplineValueInterpolator<NiBSplineColorInterpolator, NiColorA, 4>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    static constexpr const char* HandleLabel = "m_kColorACPHandle";

    NiBSplineColorInterpolator() = default;
    NiBSplineColorInterpolator(NiBSplineData* data, uint32_t handle, NiBSplineBasisData* basis)
        : NiBSplineValueInterpolator(data, handle, basis)
    {
    }

    // NiColorBlendTraits::Supports asks this, so the interpolator can be an entry of a colour
    // blend.
    bool IsColorAValueSupported() const override { return true; }
};

using NiBSplineColorInterpolatorPtr = NiRefPtr<NiBSplineColorInterpolator>;
