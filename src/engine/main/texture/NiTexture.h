#pragma once
// The base of every texture: format preferences, the renderer's device
// object and the process-wide list of live textures. It also keeps the
// replacement images the renderer shows for textures it cannot make.

#include "engine/main/image/NiPixelData.h"
#include "engine/main/object/NiObjectNET.h"
#include "engine/main/texture/NiTextureDeviceData.h"

#include <cstdint>
#include <memory>

class NiTexture : public NiObjectNET
{
    NI_DECLARE_CLASS;

public:
    struct FormatPreferences
    {
        enum PixelLayoutPref : int32_t
        {
            LAYOUT_PALETTE_8 = 0,
            LAYOUT_16BIT = 1,
            LAYOUT_32BIT = 2,
            LAYOUT_COMPRESSED = 3,
            LAYOUT_RAW_RGBA32 = 4,
            LAYOUT_PALETTE_4 = 5,
            LAYOUT_DEFAULT = 6
        };
        enum MipMapPref : int32_t
        {
            MIPMAP_NO = 0,
            MIPMAP_YES = 1,
            MIPMAP_DEFAULT = 2
        };
        enum AlphaPref : int32_t
        {
            ALPHA_NONE = 0,
            ALPHA_ONE_BIT = 1,
            ALPHA_FULL = 2,
            ALPHA_DEFAULT = 3
        };

        int32_t m_ePixelLayout = LAYOUT_DEFAULT;
        int32_t m_eMipMapped = MIPMAP_DEFAULT;
        int32_t m_eAlphaFmt = ALPHA_DEFAULT;

        bool operator==(const FormatPreferences& other) const = default;
    };
    static const FormatPreferences ms_kDefaultPrefs;

    ~NiTexture() override;

    virtual uint32_t GetWidth() const = 0;
    virtual uint32_t GetHeight() const = 0;

    const FormatPreferences& GetFormatPreferences() const { return m_kFormatPrefs; }
    void SetFormatPreferences(const FormatPreferences& prefs) { m_kFormatPrefs = prefs; }
    NiTextureDeviceData* GetRendererData() const { return m_pkRendererData.get(); }
    void SetRendererData(std::unique_ptr<NiTextureDeviceData> data)
    {
        m_pkRendererData = std::move(data);
    }

    void GetDebugStrings(NiDebugStrings& strings) const override;

    // The list of live textures in creation order. Walking it is safe only
    // while no texture is created or destroyed on another thread.
    static NiTexture* GetListHead();
    NiTexture* GetListNext() const { return m_pkNext; }

    // Error images: code 0x80000000 to 0x80000006 (top bit set) gives an
    // 8 x 8 two-colour image, made once and cached; other codes give null.
    static NiPixelData* GetErrorImage(const NiTexture* texture, uint32_t code);
    static void SetErrorImageLayout(const NiPixelLayout& layout);
    static void ReleaseErrorImages();

protected:
    NiTexture();

    FormatPreferences m_kFormatPrefs;

private:
    std::unique_ptr<NiTextureDeviceData> m_pkRendererData;
    NiTexture* m_pkPrev = nullptr;
    NiTexture* m_pkNext = nullptr;
};

using NiTexturePtr = NiRefPtr<NiTexture>;
