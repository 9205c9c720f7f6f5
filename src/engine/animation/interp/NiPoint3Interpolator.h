/*
 * Binds the shared single-key interpolator to position data and point values. Evaluation, caching
 * and collapsing come from the base; the class adds its constructors and reports that it can yield
 * points.
 */
#pragma once
// A point from position keys, or a constant point without them.

#include "engine/animation/data/NiPosData.h"
#include "engine/animation/interp/NiInterpValueTraits.h"
#include "engine/animation/interp/NiSingleKeyInterpolator.h"

class NiPoint3Interpolator
    : public NiSingleKeyInterpolator<NiPoint3Interpolator, NiPosData, NiPoint3InterpTraits>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPoint3Interpolator() = default;
    explicit NiPoint3Interpolator(NiPosData* data) : NiSingleKeyInterpolator(data) {}
    explicit NiPoint3Interpolator(const Stored& value) : NiSingleKeyInterpolator(value) {}

    bool IsPoint3ValueSupported() const override { return true; }
};

// Including this header does not instantiate the template again; the instantiation is left to one
// source file.
extern template class NiFieldObject<NiPoint3Interpolator, NiKeyBasedInterpolator>;

using NiPoint3InterpolatorPtr = NiRefPtr<NiPoint3Interpolator>;
