#pragma once
// The controller that drives a particle system's update with its scaled
// time. Setting its target moves it to the end of the target's controller
// list, so it runs after the emitter and modifier controllers.

#include "engine/main/object/NiTimeController.h"
#include "engine/main/stream/NiFieldObject.h"

class NiPSysUpdateCtlr : public NiFieldObject<NiPSysUpdateCtlr, NiTimeController>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysUpdateCtlr();

    void Update(float time) override;
    void SetTarget(NiObjectNET* target) override;
    bool TargetIsRequiredType() const override;
};

extern template class NiFieldObject<NiPSysUpdateCtlr, NiTimeController>;
