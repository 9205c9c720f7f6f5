#pragma once
// The controllers that write one bool into their targets.

#include "engine/animation/blend/NiBlendBoolInterpolator.h"
#include "engine/animation/controllers/NiValueInterpController.h"
#include "engine/animation/interp/NiBoolInterpolator.h"

class NiBoolInterpController
    : public NiValueInterpController<NiBoolInterpController, bool, NiBoolInterpolator,
                                     NiBlendBoolInterpolator, &NiInterpolator::IsBoolValueSupported>
{
    NI_DECLARE_CLASS;

public:
    // The target's current value, read from where the controller writes it.
    virtual void GetTargetBoolValue(bool& value) const = 0;
    void ReadTargetValue(bool& value) const { GetTargetBoolValue(value); }

protected:
    NiBoolInterpController() = default;
};
