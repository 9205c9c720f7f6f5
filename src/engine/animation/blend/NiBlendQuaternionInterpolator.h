/*
 * Blends rotations by weight, using the base template's update and the hemisphere-corrected sum in
 * NiQuaternionBlendTraits.
 */
#pragma once
// The weighted blend of several rotation interpolators.

#include "engine/animation/blend/NiBlendValueTraits.h"

class NiBlendQuaternionInterpolator
    : public NiBlendValueInterpolator<NiBlendQuaternionInterpolator, NiQuaternionBlendTraits>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBlendQuaternionInterpolator() = default;
    NiBlendQuaternionInterpolator(bool managerControlled, float weightThreshold, uint8_t arraySize)
        : NiBlendValueInterpolator(managerControlled, weightThreshold, arraySize)
    {
    }

    // NiQuaternionBlendTraits::Supports asks this, so one rotation blend can be an entry of
    // another.
    bool IsQuaternionValueSupported() const override { return true; }
};

using NiBlendQuaternionInterpolatorPtr = NiRefPtr<NiBlendQuaternionInterpolator>;
