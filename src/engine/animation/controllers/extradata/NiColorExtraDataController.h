/*
 * Binds NiExtraDataValueController to NiColorA, so sampling, reading back, copying and the loading
 * of old key data come from that template, while this class adds its class record and stream
 * creation. An interpolator fits when its IsColorAValueSupported returns true, and without the
 * named extra data the target reads as a value-initialised NiColorA.
 */
#pragma once
// Animates the colour of a named NiColorExtraData of its target.

#include "engine/animation/blend/NiBlendColorInterpolator.h"
#include "engine/animation/controllers/extradata/NiExtraDataValueController.h"
#include "engine/animation/data/NiColorData.h"
#include "engine/animation/interp/NiColorInterpolator.h"
#include "engine/main/extradata/NiColorExtraData.h"

class NiColorExtraDataController
    : public NiExtraDataValueController<NiColorExtraDataController, NiColorExtraData, NiColorA,
                                        NiColorData, NiColorInterpolator, NiBlendColorInterpolator,
                                        &NiInterpolator::IsColorAValueSupported>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiColorExtraDataController() = default;
};

using NiColorExtraDataControllerPtr = NiRefPtr<NiColorExtraDataController>;
