/*
 * Binds colour key data and colour traits to the single-key template, adding constructors and the
 * answer that colour values are supported.
 */
#pragma once
// A colour from colour keys, or a constant colour without them.

#include "engine/animation/data/NiColorData.h"
#include "engine/animation/interp/NiInterpValueTraits.h"
#include "engine/animation/interp/NiSingleKeyInterpolator.h"

class NiColorInterpolator
    : public NiSingleKeyInterpolator<NiColorInterpolator, NiColorData, NiColorInterpTraits>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiColorInterpolator() = default;
    explicit NiColorInterpolator(NiColorData* data) : NiSingleKeyInterpolator(data) {}
    explicit NiColorInterpolator(const Stored& value) : NiSingleKeyInterpolator(value) {}

    bool IsColorAValueSupported() const override { return true; }
};

// Keeps including files from instantiating the template's members again; the explicit
// instantiation has to exist in one source file.
extern template class NiFieldObject<NiColorInterpolator, NiKeyBasedInterpolator>;

using NiColorInterpolatorPtr = NiRefPtr<NiColorInterpolator>;
