#pragma once
// The renderer data of a texture the renderer draws into: a one-level
// render-target texture in the default pool, in the first render-target
// format the texture's preferences accept.

#include "engine/renderer/NiDX9TextureData.h"

class NiRenderedTexture;

class NiDX9RenderedTextureData : public NiDX9TextureData
{
public:
    // New data stored in the texture; null when no render-target format fits
    // or the device refuses the texture.
    static NiDX9RenderedTextureData* Create(NiRenderedTexture* texture, NiDX9Renderer* renderer);
    ~NiDX9RenderedTextureData() override;

    IDirect3DBaseTexture9* GetD3DTexture() const override { return m_pkD3DTexture; }
    NiDX9RenderedTextureData* GetAsRenderedTexture() override { return this; }

    // The render-target slot (0 to 5) for the preferences; null when the
    // table fills none of those tried.
    static const NiDX9FormatSlots::Entry* FindFormat(const NiTexture::FormatPreferences& prefs,
                                                     const NiDX9FormatSlots& slots,
                                                     NiDX9FormatSlots::Table table);

private:
    NiDX9RenderedTextureData(NiTexture* texture, NiDX9Renderer* renderer)
        : NiDX9TextureData(texture, renderer)
    {
    }

    IDirect3DTexture9* m_pkD3DTexture = nullptr;
};
