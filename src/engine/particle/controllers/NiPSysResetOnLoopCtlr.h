#pragma once
// Asks its particle system for a reset whenever its looped time wraps, so a
// looped effect starts clean at every loop.

#include "engine/main/object/NiTimeController.h"
#include "engine/main/stream/NiFieldObject.h"

class NiPSysResetOnLoopCtlr : public NiFieldObject<NiPSysResetOnLoopCtlr, NiTimeController>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysResetOnLoopCtlr() = default;

    void Update(float time) override;
    bool TargetIsRequiredType() const override;

private:
    // Not copied: a copy starts with the "never" last time.
    float m_fLastScaledTime = -3.4028235e38f;
};

extern template class NiFieldObject<NiPSysResetOnLoopCtlr, NiTimeController>;
