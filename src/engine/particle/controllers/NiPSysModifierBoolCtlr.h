#pragma once
// The modifier controllers that write one bool into their modifier.

#include "engine/animation/blend/NiBlendBoolInterpolator.h"
#include "engine/animation/controllers/NiValueInterpController.h"
#include "engine/animation/interp/NiBoolInterpolator.h"
#include "engine/particle/controllers/NiPSysModifierCtlr.h"

class NiPSysModifierBoolCtlr
    : public NiValueInterpController<NiPSysModifierBoolCtlr, bool, NiBoolInterpolator,
                                     NiBlendBoolInterpolator, &NiInterpolator::IsBoolValueSupported,
                                     NiPSysModifierCtlr>
{
    NI_DECLARE_CLASS;

public:
    virtual void GetTargetBoolValue(bool& value) const = 0;
    virtual void SetTargetBoolValue(bool value) = 0;
    void ReadTargetValue(bool& value) const { GetTargetBoolValue(value); }

    void Update(float time) override;
    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;

protected:
    NiPSysModifierBoolCtlr() = default;
};

using NiPSysModifierBoolCtlrPtr = NiRefPtr<NiPSysModifierBoolCtlr>;
