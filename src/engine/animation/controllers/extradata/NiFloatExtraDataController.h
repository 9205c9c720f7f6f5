/*
 * Supplies the float types to NiExtraDataValueController, whose Update samples the interpolator
 * and calls SetValue when the resolved extra data is an NiFloatExtraData. Without such extra data
 * nothing is written and the target reads as 0. An interpolator fits when its
 * IsFloatValueSupported returns true.
 */
#pragma once
// Animates the float of a named NiFloatExtraData of its target.

#include "engine/animation/blend/NiBlendFloatInterpolator.h"
#include "engine/animation/controllers/extradata/NiExtraDataValueController.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/main/extradata/NiFloatExtraData.h"

class NiFloatExtraDataController
    : public NiExtraDataValueController<NiFloatExtraDataController, NiFloatExtraData, float,
                                        NiFloatData, NiFloatInterpolator, NiBlendFloatInterpolator,
                                        &NiInterpolator::IsFloatValueSupported>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiFloatExtraDataController() = default;
};

using NiFloatExtraDataControllerPtr = NiRefPtr<NiFloatExtraDataController>;
