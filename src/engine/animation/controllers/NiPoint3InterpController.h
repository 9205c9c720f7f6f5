#pragma once
// The controllers that write one point (a colour, for one) into their targets.

#include "engine/animation/blend/NiBlendPoint3Interpolator.h"
#include "engine/animation/controllers/NiValueInterpController.h"
#include "engine/animation/interp/NiPoint3Interpolator.h"
#include "engine/main/math/NiColor.h"

class NiPoint3InterpController
    : public NiValueInterpController<NiPoint3InterpController, NiPoint3, NiPoint3Interpolator,
                                     NiBlendPoint3Interpolator,
                                     &NiInterpolator::IsPoint3ValueSupported>
{
    NI_DECLARE_CLASS;

public:
    // The target's current value, read from where the controller writes it.
    virtual void GetTargetPoint3Value(NiPoint3& value) const = 0;
    void ReadTargetValue(NiPoint3& value) const { GetTargetPoint3Value(value); }

protected:
    NiPoint3InterpController() = default;

    // The value as a colour, each part clamped to [0, 1].
    static NiColor ClampedColor(const NiPoint3& value);
};
