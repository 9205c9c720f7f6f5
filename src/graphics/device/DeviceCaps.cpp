/*
 * Reads the Direct3D caps into one stored structure and answers filter, texture size and
 * instancing questions from it. ReadDeviceCaps fills the structure, probes instancing and only
 * then marks the caps as read. The filter queries walk down from the wanted filter until a caps
 * bit matches. Reset returns to the unread state.
 */
#include "graphics/device/DeviceCaps.h"

#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/data/TextureUtilities.h"

#include <algorithm>

namespace {
constexpr DWORD kInstancingFormat = MakeFourCC('I', 'N', 'S', 'T');

// The caps bit of each filter (point, linear, anisotropic) by stage; mip
// filtering has no anisotropic form.
constexpr DWORD kFilterBits[3][3] = {
    {D3DPTFILTERCAPS_MINFPOINT, D3DPTFILTERCAPS_MINFLINEAR, D3DPTFILTERCAPS_MINFANISOTROPIC},
    {D3DPTFILTERCAPS_MAGFPOINT, D3DPTFILTERCAPS_MAGFLINEAR, D3DPTFILTERCAPS_MAGFANISOTROPIC},
    {D3DPTFILTERCAPS_MIPFPOINT, D3DPTFILTERCAPS_MIPFLINEAR, 0}};

// Minification, magnification and mip filter of each filter option.
constexpr uint32_t kModeFilters[6][3] = {{1, 1, 0}, {2, 2, 0}, {2, 2, 2},
                                         {1, 1, 1}, {1, 1, 2}, {2, 2, 1}};
} // namespace

bool DeviceCaps::ReadDeviceCaps()
{
    auto* renderer = GetCurrentDX9Renderer();
    if (!renderer)
    {
        return false;
    }
    return ReadDeviceCaps(renderer->GetD3DDevice(), NiDX9Renderer::GetDirect3D());
}

bool DeviceCaps::ReadDeviceCaps(IDirect3DDevice9* device, IDirect3D9* direct3D)
{
    if (!device || FAILED(device->GetDeviceCaps(&m_kCaps)))
    {
        return false;
    }
    // The probe looks at the vertex shader version in m_kCaps, so the caps have to be filled
    // first.
    ProbeInstancing(device, direct3D);
    m_bCapsRead = true;
    return true;
}

void DeviceCaps::ProbeInstancing(IDirect3DDevice9* device, IDirect3D9* direct3D)
{
    if (!device)
    {
        return;
    }
    if (m_kCaps.VertexShaderVersion >= D3DVS_VERSION(3, 0))
    {
        m_bInstancingSupported = true;
        return;
    }
    if (!direct3D)
    {
        return;
    }
    m_bInstancingSupported = SUCCEEDED(direct3D->CheckDeviceFormat(
        0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, 0, D3DRTYPE_SURFACE, D3DFORMAT(kInstancingFormat)));
    if (m_bInstancingSupported)
    {
        device->SetRenderState(D3DRS_POINTSIZE, kInstancingFormat);
    }
}

uint32_t DeviceCaps::GetSupportedTextureFilter(uint32_t filter, uint32_t stage) const
{
    if (!m_bCapsRead || stage > STAGE_MIP)
    {
        return FILTER_NONE;
    }
    if (filter < FILTER_POINT || filter > FILTER_ANISOTROPIC)
    {
        return filter;
    }
    // Points are 1, so the unsigned counter stops at 0 without wrapping. An anisotropic mip filter
    // (3) meets the zero bit in the table, then tries linear (2) and point (1).
    for (uint32_t candidate = filter; candidate >= FILTER_POINT; --candidate)
    {
        const DWORD bit = kFilterBits[stage][candidate - 1];
        if (bit != 0 && (m_kCaps.TextureFilterCaps & bit) != 0)
        {
            return candidate;
        }
    }
    return FILTER_NONE;
}

// Both bits must be clear: the first demands power-of-two sizes, the second allows other sizes
// only under conditions.
bool DeviceCaps::SupportsAnyTextureSize() const
{
    return m_bCapsRead &&
           (m_kCaps.TextureCaps & (D3DPTEXTURECAPS_POW2 | D3DPTEXTURECAPS_NONPOW2CONDITIONAL)) == 0;
}

DeviceCaps::TextureFiltering DeviceCaps::ChooseTextureFiltering(int32_t mode,
                                                                int32_t anisotropy) const
{
    if (!m_bCapsRead)
    {
        return TextureFiltering{};
    }
    TextureFiltering filtering;
    // Anisotropy above 1 overrides the mode. Otherwise mode 4 gives point, point and linear, and a
    // mode outside 0 to 5 keeps the zero filters, which pass the support check unchanged.
    if (anisotropy > 1)
    {
        filtering = {FILTER_ANISOTROPIC, FILTER_ANISOTROPIC, FILTER_LINEAR,
                     static_cast<uint32_t>(anisotropy)};
    }
    else if (mode >= 0 && mode < 6)
    {
        const uint32_t(&filters)[3] = kModeFilters[mode];
        filtering = {filters[0], filters[1], filters[2], 1};
    }
    filtering.minFilter = GetSupportedTextureFilter(filtering.minFilter, STAGE_MIN);
    filtering.magFilter = GetSupportedTextureFilter(filtering.magFilter, STAGE_MAG);
    filtering.mipFilter = GetSupportedTextureFilter(filtering.mipFilter, STAGE_MIP);
    // An anisotropy of 16 on a device whose limit is 8 becomes 8.
    filtering.maxAnisotropy = std::min<uint32_t>(filtering.maxAnisotropy, m_kCaps.MaxAnisotropy);
    return filtering;
}

void DeviceCaps::Reset()
{
    m_kCaps = D3DCAPS9();
    m_bCapsRead = false;
    m_bInstancingSupported = false;
}
