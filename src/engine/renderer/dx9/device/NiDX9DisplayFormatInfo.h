#pragma once
// What one device type can do with one display format: whether the format
// serves windowed and fullscreen, and for each render-target format the
// depth/stencil formats that go with it and their multisample support.

#include "platform/d3d9/D3D9.h"

#include <cstdint>
#include <map>

// One depth/stencil format's support with one render-target format.
struct NiDX9DepthStencilEntry
{
    uint8_t m_ucSupported = 0;
    // The quality levels of nonmaskable multisampling.
    uint8_t m_ucQualityLevels = 0;
    // Bit n-1 for each supported multisample type n (1 to 16).
    uint16_t m_usMultiSampleMask = 0;
};

// The depth/stencil formats, by depth/stencil index, of one render-target
// format: one half for windowed use, one for fullscreen use.
struct NiDX9DepthStencilSupport
{
    static constexpr uint32_t kFormats = 9;
    NiDX9DepthStencilEntry m_akWindowed[kFormats];
    NiDX9DepthStencilEntry m_akFullscreen[kFormats];
};

class NiDX9DisplayFormatInfo
{
public:
    NiDX9DisplayFormatInfo(D3DFORMAT displayFormat, bool windowed, bool fullscreen);

    // Asks the Direct3D object about every frame-buffer format on this
    // display format; a render-target format with no depth/stencil format has
    // no record.
    void Build(IDirect3D9* d3d, UINT adapter, D3DDEVTYPE deviceType);

    D3DFORMAT GetDisplayFormat() const { return m_eDisplayFormat; }
    bool IsWindowed() const { return m_bWindowed; }
    bool IsFullscreen() const { return m_bFullscreen; }
    // The record of a render-target format, null when it has none.
    const NiDX9DepthStencilSupport* FindSupport(D3DFORMAT renderTarget) const;

    // The supported depth/stencil format nearest the wanted bits, the later
    // in table order on a tie; 0 when there is none.
    D3DFORMAT FindClosestDepthStencilFormat(D3DFORMAT renderTarget, int depthBits,
                                            int stencilBits) const;
    // The same with the display format as the render-target format.
    D3DFORMAT FindClosestDepthStencilFormat(int depthBits, int stencilBits) const;
    // 0 without a record or for a format outside the depth/stencil table.
    uint8_t GetQualityLevels(bool windowed, D3DFORMAT renderTarget, D3DFORMAT depthStencil) const;
    // True for type 0 when there is a record; false without a record, for a
    // format outside the depth/stencil table and for types above 16.
    bool IsMultiSampleSupported(bool windowed, uint32_t multiSample, D3DFORMAT renderTarget,
                                D3DFORMAT depthStencil) const;

private:
    // The entry of a render-target and depth/stencil format in one half, null
    // when there is none.
    const NiDX9DepthStencilEntry* FindEntry(bool windowed, D3DFORMAT renderTarget,
                                            D3DFORMAT depthStencil) const;
    // The multisample types 1 to 16 the surface format offers in one mode.
    static uint16_t MultiSampleMask(IDirect3D9* d3d, UINT adapter, D3DDEVTYPE deviceType,
                                    D3DFORMAT format, bool windowed);
    // Fills one half's entry from the depth/stencil format's multisample
    // support within the render-target format's mask.
    static void FillEntry(IDirect3D9* d3d, UINT adapter, D3DDEVTYPE deviceType,
                          D3DFORMAT depthStencil, bool windowed, uint16_t renderTargetMask,
                          NiDX9DepthStencilEntry& entry);

    D3DFORMAT m_eDisplayFormat;
    bool m_bWindowed;
    bool m_bFullscreen;
    std::map<D3DFORMAT, NiDX9DepthStencilSupport> m_support;
};
