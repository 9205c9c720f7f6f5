/*
 * Binds bool key data and bool traits to the single-key template, adding constructors and the
 * answer that bool values are supported.
 */
#pragma once
// A bool from bool keys, or a constant bool without them.

#include "engine/animation/data/NiBoolData.h"
#include "engine/animation/interp/NiInterpValueTraits.h"
#include "engine/animation/interp/NiSingleKeyInterpolator.h"

class NiBoolInterpolator
    : public NiSingleKeyInterpolator<NiBoolInterpolator, NiBoolData, NiBoolInterpTraits>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiBoolInterpolator() = default;
    explicit NiBoolInterpolator(NiBoolData* data) : NiSingleKeyInterpolator(data) {}
    explicit NiBoolInterpolator(const Stored& value) : NiSingleKeyInterpolator(value) {}

    bool IsBoolValueSupported() const override { return true; }
};

// Files that include this do not instantiate the template's members themselves, so one source file
// must hold the explicit instantiation.
extern template class NiFieldObject<NiBoolInterpolator, NiKeyBasedInterpolator>;

using NiBoolInterpolatorPtr = NiRefPtr<NiBoolInterpolator>;
