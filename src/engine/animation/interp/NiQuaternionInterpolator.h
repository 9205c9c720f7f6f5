/*
 * Binds the shared single-key interpolator to rotation data and quaternion values. Evaluation,
 * caching and collapsing come from the base; the class adds its constructors and reports that it
 * can yield quaternions.
 */
#pragma once
// A rotation from rotation keys, or a constant rotation without them.

#include "engine/animation/data/NiRotData.h"
#include "engine/animation/interp/NiInterpValueTraits.h"
#include "engine/animation/interp/NiSingleKeyInterpolator.h"

class NiQuaternionInterpolator
    : public NiSingleKeyInterpolator<NiQuaternionInterpolator, NiRotData, NiRotationInterpTraits>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiQuaternionInterpolator() = default;
    explicit NiQuaternionInterpolator(NiRotData* data) : NiSingleKeyInterpolator(data) {}
    // Without key data the base never evaluates anything, so this value stays until it is
    // replaced.
    explicit NiQuaternionInterpolator(const Stored& value) : NiSingleKeyInterpolator(value) {}

    bool IsQuaternionValueSupported() const override { return true; }
};

extern template class NiFieldObject<NiQuaternionInterpolator, NiKeyBasedInterpolator>;

using NiQuaternionInterpolatorPtr = NiRefPtr<NiQuaternionInterpolator>;
