#pragma once
// Animates one component (translation U or V, rotation, scale U or V) of the
// transform of one texture map of a texturing property.

#include "engine/animation/controllers/NiFloatInterpController.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/stream/NiFieldObject.h"

#include <string>

class NiTextureTransformController
    : public NiFieldObject<NiTextureTransformController, NiFloatInterpController>
{
    NI_DECLARE_FIELD_CLASS;

public:
    enum Operation : uint32_t
    {
        TT_TRANSLATE_U,
        TT_TRANSLATE_V,
        TT_ROTATE,
        TT_SCALE_U,
        TT_SCALE_V
    };

    NiTextureTransformController() = default;

    void SetAffectedMap(bool shaderMap, uint32_t mapIndex, Operation operation);
    bool GetShaderMap() const { return m_bShaderMap; }
    uint32_t GetMapIndex() const { return m_uiMapIndex; }
    Operation GetOperation() const { return m_eOperation; }

    // The animated map, searched once and kept until the target changes.
    bool FindTextureMap();

    void Update(float time) override;
    void SetTarget(NiObjectNET* target) override;
    bool InterpTargetIsCorrectType(NiObjectNET* target) const override;
    void GetTargetFloatValue(float& value) const override;
    const char* GetControllerID() override;

private:
    bool m_bShaderMap = false;
    uint32_t m_uiMapIndex = 0;
    Operation m_eOperation = TT_TRANSLATE_U;
    // Owned by the target property.
    NiTexturingProperty::Map* m_pkMap = nullptr;
    std::string m_kID;
};

extern template class NiFieldObject<NiTextureTransformController, NiFloatInterpController>;

using NiTextureTransformControllerPtr = NiRefPtr<NiTextureTransformController>;
