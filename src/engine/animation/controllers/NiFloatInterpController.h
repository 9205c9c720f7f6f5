#pragma once
// The controllers that write one float into their targets.

#include "engine/animation/blend/NiBlendFloatInterpolator.h"
#include "engine/animation/controllers/NiValueInterpController.h"
#include "engine/animation/interp/NiFloatInterpolator.h"

class NiFloatInterpController
    : public NiValueInterpController<NiFloatInterpController, float, NiFloatInterpolator,
                                     NiBlendFloatInterpolator,
                                     &NiInterpolator::IsFloatValueSupported>
{
    NI_DECLARE_CLASS;

public:
    // The target's current value, read from where the controller writes it.
    virtual void GetTargetFloatValue(float& value) const = 0;
    void ReadTargetValue(float& value) const { GetTargetFloatValue(value); }

protected:
    NiFloatInterpController() = default;
};
