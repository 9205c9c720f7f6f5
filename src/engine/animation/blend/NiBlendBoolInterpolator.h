/*
 * Binds the shared value-blend template to NiBoolBlendTraits and passes this class as the
 * template's first argument; the class itself adds two constructors, the class macros and the
 * answer that bool values are supported.
 */
#pragma once
// The weighted vote of several bool interpolators.

#include "engine/animation/blend/NiBlendValueTraits.h"

class NiBlendBoolInterpolator
    : public NiBlendValueInterpolator<NiBlendBoolInterpolator, NiBoolBlendTraits>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBlendBoolInterpolator() = default;
    NiBlendBoolInterpolator(bool managerControlled, float weightThreshold, uint8_t arraySize)
        : NiBlendValueInterpolator(managerControlled, weightThreshold, arraySize)
    {
    }

    bool IsBoolValueSupported() const override { return true; }
};

using NiBlendBoolInterpolatorPtr = NiRefPtr<NiBlendBoolInterpolator>;
