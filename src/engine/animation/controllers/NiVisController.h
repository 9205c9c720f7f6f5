#pragma once
// Shows or hides an object: a true value clears its app-culled flag, false
// sets it.

#include "engine/animation/controllers/NiBoolInterpController.h"

class NiVisController : public NiBoolInterpController
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiVisController() = default;

    void Update(float time) override;
    bool InterpTargetIsCorrectType(NiObjectNET* target) const override;
    void GetTargetBoolValue(bool& value) const override;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;
};

using NiVisControllerPtr = NiRefPtr<NiVisController>;
