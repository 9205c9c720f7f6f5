/*
 * Binds the shared value-blend template to NiColorBlendTraits and passes this class as the
 * template's first argument; the class itself adds two constructors, the class macros and the
 * answer that colour values are supported.
 */
#pragma once
// The weighted blend of several colour interpolators.

#include "engine/animation/blend/NiBlendValueTraits.h"

class NiBlendColorInterpolator
    : public NiBlendValueInterpolator<NiBlendColorInterpolator, NiColorBlendTraits>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBlendColorInterpolator() = default;
    NiBlendColorInterpolator(bool managerControlled, float weightThreshold, uint8_t arraySize)
        : NiBlendValueInterpolator(managerControlled, weightThreshold, arraySize)
    {
    }

    bool IsColorAValueSupported() const override { return true; }
};

using NiBlendColorInterpolatorPtr = NiRefPtr<NiBlendColorInterpolator>;
