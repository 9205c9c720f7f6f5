/*
 * Build reads the caps of one device type and makes one format info for each display format that
 * has a usable mode. The infos keep the order of the format list passed in, and the frame-buffer
 * search takes the first match, so that order is also a preference. The depth/stencil search
 * starts from a display format's info and leaves the matching to it.
 */
#include "engine/renderer/dx9/device/NiDX9DeviceInfo.h"

#include "engine/renderer/NiDX9Renderer.h"

NiDX9DeviceInfo::NiDX9DeviceInfo(D3DDEVTYPE deviceType) : m_eDeviceType(deviceType) {}

void NiDX9DeviceInfo::Build(IDirect3D9* d3d, UINT adapter, D3DFORMAT desktopFormat,
                            const std::vector<D3DFORMAT>& displayFormats)
{
    if (FAILED(d3d->GetDeviceCaps(adapter, m_eDeviceType, &m_kCaps)))
    {
        m_kCaps = D3DCAPS9{};
        // Without caps no format is tested, so the list stays empty and windowed rendering stays
        // off.
        return;
    }
    for (const D3DFORMAT format : displayFormats)
    {
        const UINT modes = d3d->GetAdapterModeCount(adapter, format);
        for (UINT mode = 0; mode < modes; ++mode)
        {
            D3DDISPLAYMODE displayMode;
            // One mode that can be read is enough to add the format; its further modes find the
            // info already there and are skipped.
            if (FAILED(d3d->EnumAdapterModes(adapter, format, mode, &displayMode)) ||
                GetFormatInfo(format))
            {
                continue;
            }
            const bool windowed = SUCCEEDED(
                d3d->CheckDeviceType(adapter, m_eDeviceType, desktopFormat, format, TRUE));
            auto info = std::make_unique<NiDX9DisplayFormatInfo>(format, windowed, true);
            info->Build(d3d, adapter, m_eDeviceType);
            m_formatInfos.push_back(std::move(info));
        }
    }
    // The desktop format counts only if it was in the list and got an info above.
    const NiDX9DisplayFormatInfo* desktop = GetFormatInfo(desktopFormat);
    m_bCanRenderWindowed = desktop && desktop->IsWindowed();
}

const NiDX9DisplayFormatInfo* NiDX9DeviceInfo::GetFormatInfo(D3DFORMAT displayFormat) const
{
    for (const auto& info : m_formatInfos)
    {
        if (info->GetDisplayFormat() == displayFormat)
        {
            return info.get();
        }
    }
    return nullptr;
}

const NiDX9DisplayFormatInfo* NiDX9DeviceInfo::GetFormatInfoAt(size_t index) const
{
    return index < m_formatInfos.size() ? m_formatInfos[index].get() : nullptr;
}

uint32_t NiDX9DeviceInfo::FindFrameBufferFormat(bool windowed, int bits) const
{
    for (const auto& info : m_formatInfos)
    {
        // A windowed request ignores the bit depth.
        const bool usable =
            windowed ? info->IsWindowed()
                     : info->IsFullscreen() &&
                           NiDX9Renderer::GetFormatBitDepth(info->GetDisplayFormat()) == bits;
        if (usable)
        {
            return NiDX9Renderer::GetFBFormat(info->GetDisplayFormat());
        }
    }
    return NiDX9Renderer::FBFMT_UNKNOWN;
}

D3DFORMAT NiDX9DeviceInfo::FindDepthStencilFormat(D3DFORMAT displayFormat, D3DFORMAT renderTarget,
                                                  int bits, bool stencil) const
{
    const NiDX9DisplayFormatInfo* info = GetFormatInfo(displayFormat);
    if (!info)
    {
        return D3DFMT_UNKNOWN;
    }
    // When stencil is wanted the caller's depth is ignored: 16 bits with stencil still asks for 24
    // and 8.
    return stencil ? info->FindClosestDepthStencilFormat(renderTarget, 24, 8)
                   : info->FindClosestDepthStencilFormat(renderTarget, bits, 0);
}
