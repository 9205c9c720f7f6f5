#pragma once
// Animates a light's colour: in ambient mode the ambient colour (diffuse and
// specular go black), otherwise the diffuse and specular colours (ambient
// goes black). Components are kept inside [0, 1].

#include "engine/animation/controllers/NiPoint3InterpController.h"
#include "engine/main/stream/NiFieldObject.h"

class NiLight;

class NiLightColorController
    : public NiFieldObject<NiLightColorController, NiPoint3InterpController>
{
    NI_DECLARE_FIELD_CLASS;

public:
    static constexpr uint16_t AmbientBit = 0x1;

    NiLightColorController() = default;

    bool GetAmbient() const { return (m_usLightFlags & AmbientBit) != 0; }
    void SetAmbient(bool ambient)
    {
        m_usLightFlags =
            uint16_t(ambient ? (m_usLightFlags | AmbientBit) : (m_usLightFlags & ~AmbientBit));
    }

    void Update(float time) override;
    bool InterpTargetIsCorrectType(NiObjectNET* target) const override;
    void GetTargetPoint3Value(NiPoint3& value) const override;
    const char* GetControllerID() override { return GetAmbient() ? "Ambient" : "Diffuse"; }

    bool IsEqual(const NiObject* other) const override;

private:
    uint16_t m_usLightFlags = 0;
};

extern template class NiFieldObject<NiLightColorController, NiPoint3InterpController>;

using NiLightColorControllerPtr = NiRefPtr<NiLightColorController>;
