/*
 * Blends points by weight, using the base template's update and the averaging in
 * NiPoint3BlendTraits.
 */
#pragma once
// The weighted blend of several point interpolators.

#include "engine/animation/blend/NiBlendValueTraits.h"

class NiBlendPoint3Interpolator
    : public NiBlendValueInterpolator<NiBlendPoint3Interpolator, NiPoint3BlendTraits>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBlendPoint3Interpolator() = default;
    NiBlendPoint3Interpolator(bool managerControlled, float weightThreshold, uint8_t arraySize)
        : NiBlendValueInterpolator(managerControlled, weightThreshold, arraySize)
    {
    }

    // Returning true also lets NiPoint3BlendTraits::Supports accept this blend as an entry of
    // another point blend.
    bool IsPoint3ValueSupported() const override { return true; }
};

using NiBlendPoint3InterpolatorPtr = NiRefPtr<NiBlendPoint3Interpolator>;
