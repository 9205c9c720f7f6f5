/*
 * Gives a rendered texture its Direct3D side: a one-level render-target texture in a format chosen
 * from the device's slots. Create picks the format, asks the device for the texture and hands the
 * finished data to the engine texture, which owns it from then on. The destructor releases the
 * Direct3D texture.
 */
#include "engine/renderer/NiDX9RenderedTextureData.h"

#include "engine/main/texture/NiRenderedTexture.h"
#include "engine/renderer/NiD3DErrorName.h"
#include "engine/renderer/NiDX9DebugOutput.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "platform/d3d9/D3D9.h"

#include <memory>
#include <vector>

const NiDX9FormatSlots::Entry*
NiDX9RenderedTextureData::FindFormat(const NiTexture::FormatPreferences& prefs,
                                     const NiDX9FormatSlots& slots, NiDX9FormatSlots::Table table)
{
    using Prefs = NiTexture::FormatPreferences;
    // Slots are tried in this order and the first one the table fills wins. A 16-bit wish puts the
    // two 16-bit slots in front, but the general list still follows, so the texture may end up in
    // a deeper format.
    std::vector<uint32_t> order;
    if (prefs.m_ePixelLayout == Prefs::LAYOUT_16BIT)
    {
        order = {NiDX9FormatSlots::TEX_RGB565, NiDX9FormatSlots::TEX_RGB555};
    }
    if (prefs.m_eAlphaFmt == Prefs::ALPHA_ONE_BIT || prefs.m_eAlphaFmt == Prefs::ALPHA_FULL)
    {
        // With alpha wanted the search starts at slot 5 and works down; without it slot 2 is tried
        // first.
        order.insert(order.end(), {5, 4, 3, 2, 1, 0});
    }
    else
    {
        order.insert(order.end(), {2, 5, 1, 0, 4, 3});
    }
    for (const uint32_t slot : order)
    {
        if (const NiDX9FormatSlots::Entry* entry = slots.GetEntry(table, slot))
        {
            return entry;
        }
    }
    return nullptr;
}

NiDX9RenderedTextureData* NiDX9RenderedTextureData::Create(NiRenderedTexture* texture,
                                                           NiDX9Renderer* renderer)
{
    IDirect3DDevice9* device = renderer ? renderer->GetD3DDevice() : nullptr;
    if (!texture || !device)
    {
        return nullptr;
    }
    const NiDX9FormatSlots::Entry* entry =
        FindFormat(texture->GetFormatPreferences(), renderer->GetFormatSlots(),
                   NiDX9FormatSlots::TEX_RENDERTARGET);
    if (!entry)
    {
        return nullptr;
    }
    // Owned here until the end, so an early return on failure destroys the half-made data.
    auto data =
        std::unique_ptr<NiDX9RenderedTextureData>(new NiDX9RenderedTextureData(texture, renderer));
    data->SetFormat(*entry);
    data->m_uiWidth = texture->GetWidth();
    data->m_uiHeight = texture->GetHeight();
    data->m_uiLevels = 1;
    const HRESULT result =
        device->CreateTexture(data->m_uiWidth, data->m_uiHeight, 1, D3DUSAGE_RENDERTARGET,
                              entry->m_eD3DFormat, D3DPOOL_DEFAULT, &data->m_pkD3DTexture, nullptr);
    if (FAILED(result))
    {
        data->m_pkD3DTexture = nullptr;
        NiDX9DebugOutput::Output("NiDX9RenderedTextureData::CreateSurf> Failed "
                                 "CreateImageSurface - %s",
                                 NiD3DErrorName(result));
        return nullptr;
    }
    // Will make the texture's render target over level 0, with the depth
    // format of the device's depth surface or else the slot's.
    NiDX9RenderedTextureData* created = data.get();
    // The raw pointer was taken before this move, which empties data.
    texture->SetRendererData(std::move(data));
    return created;
}

NiDX9RenderedTextureData::~NiDX9RenderedTextureData()
{
    // Will make the renderer drop its current target when it is this one's,
    // destroy the target and have the renderer forget the texture.
    if (m_pkD3DTexture)
    {
        m_pkD3DTexture->Release();
    }
}
