#pragma once
// The renderer data of a texture the renderer draws into: a one-level
// render-target texture in the default pool, in the first render-target
// format the texture's preferences accept, and the render target over it.
// Default-pool objects do not survive a device reset: the renderer releases
// them before the reset and makes them again after it.

#include "engine/renderer/dx9/textures/NiDX9TextureData.h"
#include "engine/renderer/dx9/textures/NiDX9TextureRenderTarget.h"

#include <memory>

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
    virtual NiDX9RenderTarget* GetRenderTarget() const { return m_spRenderTarget; }

    // Releases the texture and its target, first taking them off the device.
    virtual void ReleaseDeviceObjects();
    // Makes texture and target again in the format chosen at creation; false
    // when the device refuses.
    virtual bool RecreateDeviceObjects();

    // The render-target slot (0 to 5) for the preferences; null when the
    // table fills none of those tried.
    static const NiDX9FormatSlots::Entry* FindFormat(const NiTexture::FormatPreferences& prefs,
                                                     const NiDX9FormatSlots& slots,
                                                     NiDX9FormatSlots::Table table);

protected:
    NiDX9RenderedTextureData(NiTexture* texture, NiDX9Renderer* renderer)
        : NiDX9TextureData(texture, renderer)
    {
    }

    // Chooses the format from the table, takes the texture's size with one
    // level, makes the device objects and stores the data in the texture;
    // null (and the data deleted) on failure.
    template <typename Data>
    static Data* Finish(std::unique_ptr<Data> data, NiDX9FormatSlots::Table table);
    // Takes a target off the device (the default target replaces it when
    // current) and drops it.
    void ReleaseTarget(NiDX9TextureRenderTargetPtr& target);

private:
    // The depth format of the device's depth surface, else the slot's.
    D3DFORMAT ChooseDepthFormat() const;

    IDirect3DTexture9* m_pkD3DTexture = nullptr;
    uint32_t m_uiSlot = 0;
    NiDX9TextureRenderTargetPtr m_spRenderTarget;
};

template <typename Data>
Data* NiDX9RenderedTextureData::Finish(std::unique_ptr<Data> data, NiDX9FormatSlots::Table table)
{
    NiTexture* texture = data->GetTexture();
    const NiDX9FormatSlots::Entry* entry =
        FindFormat(texture->GetFormatPreferences(), data->GetRenderer()->GetFormatSlots(), table);
    if (!entry)
    {
        return nullptr;
    }
    data->SetFormat(*entry);
    data->m_uiSlot = entry->m_uiSlot;
    data->m_uiWidth = texture->GetWidth();
    data->m_uiHeight = texture->GetHeight();
    data->m_uiLevels = 1;
    if (!data->RecreateDeviceObjects())
    {
        return nullptr;
    }
    return HandTo(texture, std::move(data));
}
