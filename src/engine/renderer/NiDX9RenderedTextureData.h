#pragma once
// The renderer data of a texture the renderer draws into: a one-level
// render-target texture in the default pool, in the first render-target
// format the texture's preferences accept, and the render target over it.
// Default-pool objects do not survive a device reset: the renderer releases
// them before the reset and makes them again after it.

#include "engine/renderer/NiDX9TextureData.h"
#include "engine/renderer/NiDX9TextureRenderTarget.h"

class NiRenderedTexture;

class NiDX9RenderedTextureData : public NiDX9TextureData
{
public:
    // New data stored in the texture; null when no render-target format fits
    // or the device refuses the texture or its target.
    static NiDX9RenderedTextureData* Create(NiRenderedTexture* texture, NiDX9Renderer* renderer);
    ~NiDX9RenderedTextureData() override;

    IDirect3DBaseTexture9* GetD3DTexture() const override { return m_pkD3DTexture; }
    NiDX9RenderedTextureData* GetAsRenderedTexture() override { return this; }
    // Null while the device objects are released.
    NiDX9RenderTarget* GetRenderTarget() const { return m_spRenderTarget; }

    // Releases the texture and its target, first taking them off the device.
    void ReleaseDeviceObjects();
    // Makes texture and target again in the format chosen at creation; false
    // when the device refuses.
    bool RecreateDeviceObjects();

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

    // The depth format of the device's depth surface, else the slot's.
    D3DFORMAT ChooseDepthFormat() const;

    IDirect3DTexture9* m_pkD3DTexture = nullptr;
    uint32_t m_uiSlot = 0;
    NiDX9TextureRenderTargetPtr m_spRenderTarget;
};
