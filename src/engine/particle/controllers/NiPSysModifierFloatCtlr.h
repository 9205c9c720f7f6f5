#pragma once
// The modifier controllers that write one float into their modifier.

#include "engine/animation/blend/NiBlendFloatInterpolator.h"
#include "engine/animation/controllers/NiValueInterpController.h"
#include "engine/animation/interp/NiFloatInterpolator.h"
#include "engine/particle/controllers/NiPSysModifierCtlr.h"

class NiPSysModifierFloatCtlr
    : public NiValueInterpController<NiPSysModifierFloatCtlr, float, NiFloatInterpolator,
                                     NiBlendFloatInterpolator,
                                     &NiInterpolator::IsFloatValueSupported, NiPSysModifierCtlr>
{
    NI_DECLARE_CLASS;

public:
    virtual void GetTargetFloatValue(float& value) const = 0;
    virtual void SetTargetFloatValue(float value) = 0;
    void ReadTargetValue(float& value) const { GetTargetFloatValue(value); }

    void Update(float time) override;
    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;

protected:
    NiPSysModifierFloatCtlr() = default;
};

using NiPSysModifierFloatCtlrPtr = NiRefPtr<NiPSysModifierFloatCtlr>;
