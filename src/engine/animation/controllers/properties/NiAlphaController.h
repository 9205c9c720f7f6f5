#pragma once
// Animates a material property's alpha (not clamped).

#include "engine/animation/controllers/NiFloatInterpController.h"
#include "engine/main/stream/NiFieldObject.h"

class NiAlphaController : public NiFieldObject<NiAlphaController, NiFloatInterpController>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiAlphaController() = default;

    void Update(float time) override;
    bool InterpTargetIsCorrectType(NiObjectNET* target) const override;
    void GetTargetFloatValue(float& value) const override;

private:
    friend FieldObject;
    static constexpr auto Fields();
};

extern template class NiFieldObject<NiAlphaController, NiFloatInterpController>;

using NiAlphaControllerPtr = NiRefPtr<NiAlphaController>;
