#pragma once
// Asks its particle system for a reset whenever its looped time wraps, so a
// looped effect starts clean at every loop.

#include "engine/main/object/NiTimeController.h"

class NiPSysResetOnLoopCtlr : public NiTimeController
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPSysResetOnLoopCtlr() = default;

    void Update(float time) override;
    bool TargetIsRequiredType() const override;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    float m_fLastScaledTime = -3.4028235e38f;
};
