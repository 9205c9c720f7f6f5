/*
 * Binds the shared value-blend template to NiFloatBlendTraits and passes this class as the
 * template's first argument; the class itself adds two constructors, the class macros and the
 * answer that float values are supported.
 */
#pragma once
// The weighted blend of several float interpolators.

#include "engine/animation/blend/NiBlendValueTraits.h"

class NiBlendFloatInterpolator
    : public NiBlendValueInterpolator<NiBlendFloatInterpolator, NiFloatBlendTraits>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBlendFloatInterpolator() = default;
    NiBlendFloatInterpolator(bool managerControlled, float weightThreshold, uint8_t arraySize)
        : NiBlendValueInterpolator(managerControlled, weightThreshold, arraySize)
    {
    }

    bool IsFloatValueSupported() const override { return true; }
};

using NiBlendFloatInterpolatorPtr = NiRefPtr<NiBlendFloatInterpolator>;
