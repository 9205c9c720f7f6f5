/*
 * Surveys which render-target, depth/stencil and multisample combinations one device type offers
 * on a display format, then answers lookups from that record without going back to Direct3D. Build
 * does the probing: it works out the multisample masks of each render-target format, narrows them
 * for each matching depth/stencil format through FillEntry, and stores the result in m_support.
 * The lookups go through FindSupport and know only what Build stored, so before Build runs they
 * find nothing. Depth/stencil formats are addressed by their index in the renderer's table, which
 * Build and FindEntry must share.
 */
#include "engine/renderer/dx9/device/NiDX9DisplayFormatInfo.h"

#include "engine/renderer/NiDX9Renderer.h"

#include <cstdlib>

NiDX9DisplayFormatInfo::NiDX9DisplayFormatInfo(D3DFORMAT displayFormat, bool windowed,
                                               bool fullscreen)
    : m_eDisplayFormat(displayFormat), m_bWindowed(windowed), m_bFullscreen(fullscreen)
{
}

uint16_t NiDX9DisplayFormatInfo::MultiSampleMask(IDirect3D9* d3d, UINT adapter,
                                                 D3DDEVTYPE deviceType, D3DFORMAT format,
                                                 bool windowed)
{
    // Type n sets bit n-1, so support for types 1, 2 and 4 gives 1 + 2 + 8 = 0xB, and type 16
    // still fits as 0x8000. Quality levels are not requested here because FillEntry reads them for
    // the depth/stencil format.
    uint16_t mask = 0;
    for (uint32_t type = 1; type <= 16; ++type)
    {
        if (SUCCEEDED(d3d->CheckDeviceMultiSampleType(adapter, deviceType, format,
                                                      windowed ? TRUE : FALSE,
                                                      D3DMULTISAMPLE_TYPE(type), nullptr)))
        {
            mask |= uint16_t(1u << (type - 1));
        }
    }
    return mask;
}

// Bits are only ORed into the entry, so it must arrive zeroed, as Build's fresh record does.
void NiDX9DisplayFormatInfo::FillEntry(IDirect3D9* d3d, UINT adapter, D3DDEVTYPE deviceType,
                                       D3DFORMAT depthStencil, bool windowed,
                                       uint16_t renderTargetMask, NiDX9DepthStencilEntry& entry)
{
    for (uint32_t type = 1; type <= 16; ++type)
    {
        const uint16_t bit = uint16_t(1u << (type - 1));
        DWORD qualityLevels = 0;
        // A type counts only if both surfaces support it, because a colour target and its depth
        // buffer must use the same multisample type. Testing the mask first also means a zero
        // mask, as for a mode that is not served, causes no device queries.
        if ((renderTargetMask & bit) &&
            SUCCEEDED(d3d->CheckDeviceMultiSampleType(adapter, deviceType, depthStencil,
                                                      windowed ? TRUE : FALSE,
                                                      D3DMULTISAMPLE_TYPE(type), &qualityLevels)))
        {
            entry.m_usMultiSampleMask |= bit;
            if (type == D3DMULTISAMPLE_NONMASKABLE)
            {
                // The count is clamped to fit its byte: 300 is stored as 255, whereas a plain cast
                // of 256 would store 0.
                entry.m_ucQualityLevels = uint8_t(qualityLevels > 0xFF ? 0xFF : qualityLevels);
            }
        }
    }
}

void NiDX9DisplayFormatInfo::Build(IDirect3D9* d3d, UINT adapter, D3DDEVTYPE deviceType)
{
    // Frame-buffer codes run from 1 up to and including FBFMT_NUM, hence the inclusive bound.
    for (uint32_t code = 1; code <= NiDX9Renderer::FBFMT_NUM; ++code)
    {
        const D3DFORMAT renderTarget = NiDX9Renderer::GetD3DFormat(code);
        if (FAILED(d3d->CheckDeviceFormat(adapter, deviceType, m_eDisplayFormat,
                                          D3DUSAGE_RENDERTARGET, D3DRTYPE_SURFACE, renderTarget)))
        {
            continue;
        }
        // Multisample support can differ between windowed and fullscreen, so each mode gets its
        // own mask; a mode the display format does not serve gets 0.
        const uint16_t windowedMask =
            m_bWindowed ? MultiSampleMask(d3d, adapter, deviceType, renderTarget, true) : 0;
        const uint16_t fullscreenMask =
            m_bFullscreen ? MultiSampleMask(d3d, adapter, deviceType, renderTarget, false) : 0;

        // A new record for each render target starts with every entry zero, so a depth/stencil
        // format skipped below reads as unsupported.
        NiDX9DepthStencilSupport support;
        bool anyMatch = false;
        for (uint32_t index = 0; index < NiDX9DepthStencilSupport::kFormats; ++index)
        {
            const D3DFORMAT depthStencil = NiDX9Renderer::ms_aeDepthStencilFormats[index];
            // Two checks are needed: the depth/stencil format must exist on this display format,
            // and it must also be usable together with this render target.
            if (FAILED(d3d->CheckDeviceFormat(adapter, deviceType, m_eDisplayFormat,
                                              D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE,
                                              depthStencil)) ||
                FAILED(d3d->CheckDepthStencilMatch(adapter, deviceType, m_eDisplayFormat,
                                                   renderTarget, depthStencil)))
            {
                continue;
            }
            anyMatch = true;
            // Neither check above depends on the mode, so the supported flags simply copy which
            // modes the display format serves.
            support.m_akWindowed[index].m_ucSupported = m_bWindowed;
            support.m_akFullscreen[index].m_ucSupported = m_bFullscreen;
            FillEntry(d3d, adapter, deviceType, depthStencil, true, windowedMask,
                      support.m_akWindowed[index]);
            FillEntry(d3d, adapter, deviceType, depthStencil, false, fullscreenMask,
                      support.m_akFullscreen[index]);
        }
        if (anyMatch)
        {
            m_support[renderTarget] = support;
        }
    }
}

const NiDX9DepthStencilSupport* NiDX9DisplayFormatInfo::FindSupport(D3DFORMAT renderTarget) const
{
    // The pointer leads into a map node, so it stays valid while other formats are added.
    const auto found = m_support.find(renderTarget);
    return found != m_support.end() ? &found->second : nullptr;
}

D3DFORMAT NiDX9DisplayFormatInfo::FindClosestDepthStencilFormat(D3DFORMAT renderTarget,
                                                                int depthBits,
                                                                int stencilBits) const
{
    const NiDX9DepthStencilSupport* support = FindSupport(renderTarget);
    if (!support)
    {
        return D3DFMT_UNKNOWN;
    }
    // Starting from 0/0 bits means a candidate must be at least as near the request as having no
    // depth or stencil at all; otherwise the result stays D3DFMT_UNKNOWN.
    int bestDepth = 0;
    int bestStencil = 0;
    D3DFORMAT best = D3DFMT_UNKNOWN;
    // The fullscreen half answers windowed requests as well.
    for (uint32_t index = 0; index < NiDX9DepthStencilSupport::kFormats; ++index)
    {
        if (!support->m_akFullscreen[index].m_ucSupported)
        {
            continue;
        }
        const D3DFORMAT candidate = NiDX9Renderer::ms_aeDepthStencilFormats[index];
        int depth = 0;
        int stencil = 0;
        NiDX9Renderer::GetDepthStencilBits(candidate, depth, stencil);
        // A candidate must be no farther off in depth and in stencil, so a gain in one cannot pay
        // for a loss in the other. Asked for 32/8 with 24/8 as the best so far, 32/0 is refused
        // because its stencil distance is 8 against 0. Equality has to pass, or a request for 0
        // stencil bits could never be met from the starting value of 0.
        if (std::abs(depth - depthBits) <= std::abs(bestDepth - depthBits) &&
            std::abs(stencil - stencilBits) <= std::abs(bestStencil - stencilBits))
        {
            best = candidate;
            bestDepth = depth;
            bestStencil = stencil;
        }
    }
    return best;
}

D3DFORMAT NiDX9DisplayFormatInfo::FindClosestDepthStencilFormat(int depthBits,
                                                                int stencilBits) const
{
    return FindClosestDepthStencilFormat(m_eDisplayFormat, depthBits, stencilBits);
}

const NiDX9DepthStencilEntry* NiDX9DisplayFormatInfo::FindEntry(bool windowed,
                                                                D3DFORMAT renderTarget,
                                                                D3DFORMAT depthStencil) const
{
    const NiDX9DepthStencilSupport* support = FindSupport(renderTarget);
    const uint32_t index = NiDX9Renderer::GetDepthStencilIndex(depthStencil);
    // A non-null entry does not by itself mean support: a format in the table that failed Build's
    // checks still has its zeroed entry.
    if (!support || index >= NiDX9DepthStencilSupport::kFormats)
    {
        return nullptr;
    }
    return windowed ? &support->m_akWindowed[index] : &support->m_akFullscreen[index];
}

uint8_t NiDX9DisplayFormatInfo::GetQualityLevels(bool windowed, D3DFORMAT renderTarget,
                                                 D3DFORMAT depthStencil) const
{
    const NiDX9DepthStencilEntry* entry = FindEntry(windowed, renderTarget, depthStencil);
    return entry ? entry->m_ucQualityLevels : 0;
}

bool NiDX9DisplayFormatInfo::IsMultiSampleSupported(bool windowed, uint32_t multiSample,
                                                    D3DFORMAT renderTarget,
                                                    D3DFORMAT depthStencil) const
{
    if (!FindSupport(renderTarget))
    {
        return false;
    }
    // Type 0 has no bit in the mask and must be answered before the shift, where multiSample - 1
    // would wrap. The depth/stencil format is not looked at in this case.
    if (multiSample == D3DMULTISAMPLE_NONE)
    {
        return true;
    }
    const NiDX9DepthStencilEntry* entry = FindEntry(windowed, renderTarget, depthStencil);
    // The bound of 16 keeps the shift within the mask. With mask 0xB, type 4 shifts by 3 and finds
    // 1, while type 3 shifts by 2 and finds 0.
    return entry && multiSample <= 16 && (entry->m_usMultiSampleMask >> (multiSample - 1)) & 1;
}
