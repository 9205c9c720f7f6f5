#pragma once
// Which textures a geometry uses and how: base, dark, detail, gloss, glow and
// bump slots, any number of decals, and shader maps for programmable shaders.

#include "engine/main/object/NiArrayTpl.h"
#include "engine/main/properties/NiProperty.h"
#include "engine/main/properties/NiTextureTransform.h"
#include "engine/main/texture/NiTexture.h"

#include <cstdint>
#include <memory>

class NiPixelData;

class NiTexturingProperty : public NiProperty
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    enum ClampMode : uint32_t
    {
        CLAMP_S_CLAMP_T,
        CLAMP_S_WRAP_T,
        WRAP_S_CLAMP_T,
        WRAP_S_WRAP_T,
        CLAMP_MAX_MODES
    };
    enum FilterMode : uint32_t
    {
        FILTER_NEAREST,
        FILTER_BILERP,
        FILTER_TRILERP,
        FILTER_NEAREST_MIPNEAREST,
        FILTER_NEAREST_MIPLERP,
        FILTER_BILERP_MIPNEAREST,
        FILTER_MAX_MODES
    };
    enum MapSlot : uint32_t
    {
        BASE_INDEX,
        DARK_INDEX,
        DETAIL_INDEX,
        GLOSS_INDEX,
        GLOW_INDEX,
        BUMP_INDEX,
        DECAL_BASE
    };

    class Map
    {
    public:
        Map() = default;
        Map(NiTexture* texture, uint32_t index, ClampMode clamp = WRAP_S_WRAP_T,
            FilterMode filter = FILTER_BILERP, NiTextureTransform* transform = nullptr);
        virtual ~Map() = default;
        Map(const Map&) = delete;
        Map& operator=(const Map&) = delete;

        virtual void LoadBinary(NiSceneStream& stream);
        virtual void SaveBinary(NiSceneStream& stream) const;
        // The texture of this map equal by its own comparison, and every
        // setting equal.
        bool IsEqual(const Map& other) const;
        // A new map of the same kind sharing the texture, with a new
        // transform.
        virtual std::unique_ptr<Map> Copy() const;
        virtual void AddDebugStrings(NiDebugStrings& strings) const;

        NiRefPtr<NiTexture> m_spTexture;
        uint32_t m_eClampMode = WRAP_S_WRAP_T;
        uint32_t m_eFilterMode = FILTER_BILERP;
        uint32_t m_uiIndex = 0;
        int16_t m_sL = 0;
        int16_t m_sK = -75;
        std::unique_ptr<NiTextureTransform> m_pkTextureTransform;

    protected:
        void CopyTo(Map& destination) const;
        virtual bool IsEqualExtra(const Map&) const { return true; }
    };

    // A map kind with settings of its own, stored after the map's. Derived
    // lists them in Fields(); they are read, written, copied, compared and
    // listed with the map's, under Derived::DebugHeading when it is set.
    template <class Derived> class ExtraFieldsMap : public Map
    {
    public:
        using Map::Map;
        void LoadBinary(NiSceneStream& stream) override;
        void SaveBinary(NiSceneStream& stream) const override;
        std::unique_ptr<Map> Copy() const override;
        void AddDebugStrings(NiDebugStrings& strings) const override;

    protected:
        bool IsEqualExtra(const Map& other) const override;
    };

    class BumpMap : public ExtraFieldsMap<BumpMap>
    {
    public:
        using ExtraFieldsMap::ExtraFieldsMap;
        static constexpr const char* DebugHeading = nullptr;
        static constexpr auto Fields();

        float m_fLumaScale = 1.0f;
        float m_fLumaOffset = 0.0f;
        float m_fBumpMat00 = 0.5f;
        float m_fBumpMat01 = 0.0f;
        float m_fBumpMat10 = 0.0f;
        float m_fBumpMat11 = 0.5f;
    };

    class ShaderMap : public ExtraFieldsMap<ShaderMap>
    {
    public:
        using ExtraFieldsMap::ExtraFieldsMap;
        static constexpr const char* DebugHeading = "Shader Map";
        static constexpr auto Fields();

        uint32_t m_uiID = 0;
    };

    NiTexturingProperty();
    // Wraps the pixel data in a source texture as the base map.
    explicit NiTexturingProperty(NiPixelData* pixels);
    ~NiTexturingProperty() override;

    uint32_t Type() const override { return TEXTURING; }

    uint32_t GetApplyMode() const { return m_eApplyMode; }
    void SetApplyMode(uint32_t mode) { m_eApplyMode = mode; }
    bool IsMultiTexture() const { return m_bMultiTexture; }
    uint32_t GetDecalCount() const { return m_uiDecals; }
    uint32_t GetMapCount() const { return m_kMaps.GetSize(); }
    uint32_t GetAllocatedMapCount() const { return m_kMaps.GetAllocatedSize(); }
    Map* GetMap(uint32_t slot) const { return m_kMaps.GetAt(slot); }
    // Takes ownership; the map it replaces is deleted. Slot 5 takes bump maps.
    void SetMap(uint32_t slot, std::unique_ptr<Map> map);
    uint32_t GetShaderMapCount() const { return m_pkShaderMaps ? m_pkShaderMaps->GetSize() : 0; }
    ShaderMap* GetShaderMap(uint32_t index) const
    {
        return m_pkShaderMaps ? m_pkShaderMaps->GetAt(index) : nullptr;
    }
    bool HasShaderMapArray() const { return m_pkShaderMaps != nullptr; }

    void SetFirstArrayRef(NiTexture* texture);
    uint32_t GetWrapOnlySetMask() const;
    // Takes ownership of the map.
    void PutShaderMap(uint32_t index, ShaderMap* map);

    NiObject* CreateCopy(NiCloneContext& context) override;
    NI_DECLARE_STREAM_METHODS;

    // No file has this many slots; a larger count means damage.
    static constexpr uint32_t MaxMapSlots = 4096;

private:
    void DeleteMaps();
    void UpdateMultiTexture();
    static std::unique_ptr<Map> NewMapFor(uint32_t slot);

    uint32_t m_eApplyMode = 2;
    bool m_bMultiTexture = false;
    NiArrayTpl<Map*> m_kMaps;
    uint32_t m_uiDecals = 0;
    std::unique_ptr<NiArrayTpl<ShaderMap*>> m_pkShaderMaps;
};

extern template class NiTexturingProperty::ExtraFieldsMap<NiTexturingProperty::BumpMap>;
extern template class NiTexturingProperty::ExtraFieldsMap<NiTexturingProperty::ShaderMap>;

using NiTexturingPropertyPtr = NiRefPtr<NiTexturingProperty>;
