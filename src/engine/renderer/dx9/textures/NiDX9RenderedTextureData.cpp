/*
 * Gives a rendered texture its Direct3D texture and the render target over it. Create passes a new
 * object to Finish, which picks a format through FindFormat, records slot and size, and calls
 * RecreateDeviceObjects. After that, ReleaseDeviceObjects and RecreateDeviceObjects can alternate,
 * since format, slot and size outlive the device objects.
 */
#include "engine/renderer/dx9/textures/NiDX9RenderedTextureData.h"

#include "engine/main/texture/NiRenderedTexture.h"
#include "engine/renderer/NiD3DErrorName.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9DebugOutput.h"
#include "platform/d3d9/D3D9.h"

#include <memory>
#include <vector>

// Builds a list of slots in order of preference and returns the first one the table fills. If only
// slots 1 and 4 are filled, a texture wanting alpha gets 4 (5, 4) and any other gets 1 (2, 5, 1).
const NiDX9FormatSlots::Entry*
NiDX9RenderedTextureData::FindFormat(const NiTexture::FormatPreferences& prefs,
                                     const NiDX9FormatSlots& slots, NiDX9FormatSlots::Table table)
{
    using Prefs = NiTexture::FormatPreferences;
    std::vector<uint32_t> order;
    // The 16-bit slots go in front of the general order, not in place of it, so a 16-bit wish can
    // still end in another format. They also come before the alpha order when both are asked for.
    if (prefs.m_ePixelLayout == Prefs::LAYOUT_16BIT)
    {
        order = {NiDX9FormatSlots::TEX_RGB565, NiDX9FormatSlots::TEX_RGB555};
    }
    if (prefs.m_eAlphaFmt == Prefs::ALPHA_ONE_BIT || prefs.m_eAlphaFmt == Prefs::ALPHA_FULL)
    {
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
    if (!texture || !renderer || !renderer->GetD3DDevice())
    {
        return nullptr;
    }
    return Finish(
        std::unique_ptr<NiDX9RenderedTextureData>(new NiDX9RenderedTextureData(texture, renderer)),
        NiDX9FormatSlots::TEX_RENDERTARGET);
}

D3DFORMAT NiDX9RenderedTextureData::ChooseDepthFormat() const
{
    IDirect3DSurface9* depth = nullptr;
    if (SUCCEEDED(m_pkRenderer->GetD3DDevice()->GetDepthStencilSurface(&depth)) && depth)
    {
        D3DSURFACE_DESC desc;
        const bool read = SUCCEEDED(depth->GetDesc(&desc));
        // GetDepthStencilSurface added a reference that must be given back on both paths; desc is
        // a copy and stays readable afterwards.
        depth->Release();
        if (read)
        {
            return desc.Format;
        }
    }
    return m_pkRenderer->GetFormatSlots().GetRenderTargetDepthFormat(m_uiSlot);
}

bool NiDX9RenderedTextureData::RecreateDeviceObjects()
{
    // Releasing first lets this be called while the objects still exist, without leaking them.
    ReleaseDeviceObjects();
    IDirect3DDevice9* device = m_pkRenderer->GetD3DDevice();
    const HRESULT result =
        device->CreateTexture(m_uiWidth, m_uiHeight, 1, D3DUSAGE_RENDERTARGET, m_eD3DFormat,
                              D3DPOOL_DEFAULT, &m_pkD3DTexture, nullptr);
    if (FAILED(result))
    {
        m_pkD3DTexture = nullptr;
        NiDX9DebugOutput::Output("NiDX9RenderedTextureData::CreateSurf> Failed "
                                 "CreateImageSurface - %s",
                                 NiD3DErrorName(result));
        return false;
    }
    m_spRenderTarget =
        NiDX9TextureRenderTarget::Create(m_pkD3DTexture, ChooseDepthFormat(), device);
    if (!m_spRenderTarget)
    {
        // Without its target the texture is of no use, so both are dropped and the object is left
        // as if released.
        ReleaseDeviceObjects();
        return false;
    }
    return true;
}

void NiDX9RenderedTextureData::ReleaseDeviceObjects()
{
    ReleaseTarget(m_spRenderTarget);
    ReleaseTexture(m_pkD3DTexture);
}

void NiDX9RenderedTextureData::ReleaseTarget(NiDX9TextureRenderTargetPtr& target)
{
    if (target)
    {
        // The renderer needs the target to take it off the device, so this comes before the
        // pointer is cleared.
        m_pkRenderer->DropRenderTarget(target);
        target = nullptr;
    }
}

NiDX9RenderedTextureData::~NiDX9RenderedTextureData()
{
    // In a destructor this call reaches this class's version, never an override, so a derived
    // class must release its own objects in its own destructor. The renderer is used here without
    // a test and must outlive this object.
    ReleaseDeviceObjects();
    m_pkRenderer->ForgetRenderedTexture(this);
}
