/*
 * Joins a float controller to NiMaterialProperty: the base class supplies the value over time, and
 * these overrides check the target, write its alpha and read it back.
 */
#pragma once
// Animates a material property's alpha (not clamped).

#include "engine/animation/controllers/NiFloatInterpController.h"

class NiAlphaController : public NiFloatInterpController
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiAlphaController() = default;

    void Update(float time) override;
    bool InterpTargetIsCorrectType(NiObjectNET* target) const override;
    // Gives 0 when the target is not a material property.
    void GetTargetFloatValue(float& value) const override;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;
};

using NiAlphaControllerPtr = NiRefPtr<NiAlphaController>;
