#pragma once
// A float from float keys, or a constant float without them.

#include "engine/animation/data/NiFloatData.h"
#include "engine/animation/interp/NiInterpValueTraits.h"
#include "engine/animation/interp/NiSingleKeyInterpolator.h"

class NiFloatInterpolator
    : public NiSingleKeyInterpolator<NiFloatInterpolator, NiFloatData, NiFloatInterpTraits>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiFloatInterpolator() = default;
    explicit NiFloatInterpolator(NiFloatData* data) : NiSingleKeyInterpolator(data) {}
    explicit NiFloatInterpolator(const Stored& value) : NiSingleKeyInterpolator(value) {}

    bool IsFloatValueSupported() const override { return true; }

    // Hands the keys to the data (made when there is none) and restarts the
    // search; a count of 0 empties the data's keys.
    void ReplaceKeys(NiAnimationKey* keys, uint32_t count, KeyKind kind);
};

extern template class NiFieldObject<NiFloatInterpolator, NiKeyBasedInterpolator>;

using NiFloatInterpolatorPtr = NiRefPtr<NiFloatInterpolator>;
