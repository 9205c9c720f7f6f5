#pragma once
// One device type (hardware or reference) on one adapter: its caps and the
// display formats it can use, with the choice of frame-buffer and
// depth/stencil formats. A device type whose caps cannot be read is kept
// empty with device type 0 in its caps.

#include "engine/renderer/dx9/device/NiDX9DisplayFormatInfo.h"

#include <memory>
#include <vector>

class NiDX9DeviceInfo
{
public:
    explicit NiDX9DeviceInfo(D3DDEVTYPE deviceType);

    void Build(IDirect3D9* d3d, UINT adapter, D3DFORMAT desktopFormat,
               const std::vector<D3DFORMAT>& displayFormats);

    D3DDEVTYPE GetDeviceType() const { return m_eDeviceType; }
    const D3DCAPS9& GetCaps() const { return m_kCaps; }
    // Whether the caps could be read.
    bool IsAvailable() const { return m_kCaps.DeviceType != 0; }
    bool CanRenderWindowed() const { return m_bCanRenderWindowed; }

    // The first info of that display format, null when there is none.
    const NiDX9DisplayFormatInfo* GetFormatInfo(D3DFORMAT displayFormat) const;
    size_t GetFormatInfoCount() const { return m_formatInfos.size(); }
    const NiDX9DisplayFormatInfo* GetFormatInfoAt(size_t index) const;

    // The frame-buffer format code of the first windowed-usable format;
    // fullscreen, of the first fullscreen-usable format of that bit depth; 0
    // when there is none.
    uint32_t FindFrameBufferFormat(bool windowed, int bits) const;
    // A depth/stencil format for the render-target format on the display
    // format: 24 depth and 8 stencil bits when stencil is wanted, else the
    // given bits without stencil; 0 when there is none.
    D3DFORMAT FindDepthStencilFormat(D3DFORMAT displayFormat, D3DFORMAT renderTarget, int bits,
                                     bool stencil) const;

private:
    D3DDEVTYPE m_eDeviceType;
    D3DCAPS9 m_kCaps;
    std::vector<std::unique_ptr<NiDX9DisplayFormatInfo>> m_formatInfos;
    bool m_bCanRenderWindowed = false;
};
