#pragma once
// Animates one colour of a material property: ambient, diffuse, specular or
// self-illumination, each component kept inside [0, 1].

#include "engine/animation/controllers/NiPoint3InterpController.h"
#include "engine/main/stream/NiFieldObject.h"

class NiColor;
class NiMaterialProperty;

class NiMaterialColorController
    : public NiFieldObject<NiMaterialColorController, NiPoint3InterpController>
{
    NI_DECLARE_FIELD_CLASS;

public:
    enum TargetColor : uint16_t
    {
        AMB,
        DIFF,
        SPEC,
        SELF_ILLUM
    };
    // With this bit the controller names no colour and writes nothing.
    static constexpr uint16_t NoColorBit = 0x4;

    NiMaterialColorController() = default;

    uint16_t GetTargetColor() const { return m_usTargetColor; }
    void SetTargetColor(uint16_t color) { m_usTargetColor = color; }

    // Writes the colour which names (any other value than AMB, DIFF or SPEC
    // is the self-illumination) and counts a revision of the material.
    static void WriteMaterialColor(NiMaterialProperty& material, TargetColor which,
                                   const NiColor& color);

    void Update(float time) override;
    bool InterpTargetIsCorrectType(NiObjectNET* target) const override;
    void GetTargetPoint3Value(NiPoint3& value) const override;
    const char* GetControllerID() override;

    bool IsEqual(const NiObject* other) const override;

private:
    NiMaterialProperty* GetMaterial() const;

    uint16_t m_usTargetColor = AMB;
};

extern template class NiFieldObject<NiMaterialColorController, NiPoint3InterpController>;

using NiMaterialColorControllerPtr = NiRefPtr<NiMaterialColorController>;
