#pragma once
// Shows or hides an object: a true value clears its app-culled flag, false
// sets it.

#include "engine/animation/controllers/NiBoolInterpController.h"
#include "engine/main/stream/NiFieldObject.h"

class NiVisController : public NiFieldObject<NiVisController, NiBoolInterpController>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiVisController() = default;

    void Update(float time) override;
    bool InterpTargetIsCorrectType(NiObjectNET* target) const override;
    void GetTargetBoolValue(bool& value) const override;
};

extern template class NiFieldObject<NiVisController, NiBoolInterpController>;

using NiVisControllerPtr = NiRefPtr<NiVisController>;
