/*
 * Declares a float controller whose targets must be NiMaterialProperty objects; Update writes the
 * sampled value and GetTargetFloatValue reads the current one. It has no data members of its own,
 * as its state lives in the base classes.
 */
#pragma once
// Animates a material property's alpha (not clamped).

#include "engine/animation/controllers/NiFloatInterpController.h"
#include "engine/main/stream/NiFieldObject.h"

class NiAlphaController : public NiFieldObject<NiAlphaController, NiFloatInterpController>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiAlphaController() = default;

    void Update(float time) override;
    bool InterpTargetIsCorrectType(NiObjectNET* target) const override;
    void GetTargetFloatValue(float& value) const override;
};

extern template class NiFieldObject<NiAlphaController, NiFloatInterpController>;

using NiAlphaControllerPtr = NiRefPtr<NiAlphaController>;
