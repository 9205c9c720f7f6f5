#pragma once
// A flip book: the float value picks which texture of the list one texture
// map of a texturing property shows. Maps below 1024 are base maps; from
// 1024 on they are shader maps (1024 + index).

#include "engine/animation/controllers/NiFloatInterpController.h"
#include "engine/main/stream/NiFieldObject.h"

#include <string>
#include <vector>

class NiTexture;
class NiTexturingProperty;

class NiFlipController : public NiFieldObject<NiFlipController, NiFloatInterpController>
{
    NI_DECLARE_FIELD_CLASS;

public:
    static constexpr uint32_t ShaderMapBase = 1024;

    NiFlipController() = default;
    ~NiFlipController() override;

    uint32_t GetAffectedMap() const { return m_uiAffectedMap; }
    void SetAffectedMap(uint32_t map) { m_uiAffectedMap = map; }
    uint32_t GetTextureCount() const { return uint32_t(m_kTextures.size()); }
    NiTexture* GetTexture(uint32_t index) const;
    // Grows the list when the index lies beyond it.
    void SetTexture(NiTexture* texture, uint32_t index);
    uint32_t GetCurrentIndex() const { return m_uiIndex; }

    void Update(float time) override;
    bool InterpTargetIsCorrectType(NiObjectNET* target) const override;
    void GetTargetFloatValue(float& value) const override;
    const char* GetControllerID() override;
    // A flip book never shows an average of two frame numbers.
    NiBlendInterpolator* CreateBlendInterpolator(uint16_t index, bool managerControlled,
                                                 bool accumulate, float weightThreshold,
                                                 uint8_t arraySize) override;

    void LinkObjects(NiSceneStream& stream) override;

private:
    // Builds the float keys of a flip book stored as a start and a frame
    // time.
    void AdoptOldFlipBook(uint32_t textures);

    uint32_t m_uiAffectedMap = 0;
    std::vector<NiRefPtr<NiTexture>> m_kTextures;
    uint32_t m_uiIndex = 0;
    std::string m_kID;
    float m_fOldStartTime = 0.0f;
    float m_fOldFrameTime = 0.0f;
};

extern template class NiFieldObject<NiFlipController, NiFloatInterpController>;

using NiFlipControllerPtr = NiRefPtr<NiFlipController>;
