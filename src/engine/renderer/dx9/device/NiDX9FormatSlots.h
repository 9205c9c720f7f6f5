#pragma once
// The texture formats a device accepts, in four tables of fixed candidate
// slots (plain textures, render-target textures, cube maps, render-target cube
// maps): per table the default format and a replacement image in it, per
// render-target slot the depth/stencil format to pair with it.

#include "engine/main/image/NiPixelData.h"
#include "engine/main/image/NiPixelLayout.h"
#include "platform/d3d9/D3D9.h"

#include <array>
#include <cstdint>
#include <memory>

class NiDX9DeviceInfo;

class NiDX9FormatSlots
{
public:
    enum Table : uint32_t
    {
        TEX_DEFAULT = 0,
        TEX_RENDERTARGET,
        TEX_CUBE,
        TEX_RENDERTARGET_CUBE,
        TEX_TABLES
    };

    enum Slot : uint32_t
    {
        TEX_RGB555 = 0,
        TEX_RGB565,
        TEX_RGB888,
        TEX_RGBA5551,
        TEX_RGBA4444,
        TEX_RGBA8888,
        TEX_PAL8,
        TEX_PALA8,
        TEX_DXT1,
        TEX_DXT3,
        TEX_DXT5,
        TEX_BUMP88,
        TEX_BUMPLUMA556,
        TEX_BUMPLUMA888,
        TEX_SLOTS
    };

    struct Entry
    {
        NiPixelLayout m_kPixelFormat;
        uint32_t m_uiSlot;
        D3DFORMAT m_eD3DFormat;
    };

    // Keeps a slot's candidate when the device type takes it, with the
    // table's usage and resource type, on the back-buffer format; what was
    // there before is dropped.
    void Init(IDirect3D9* d3d, UINT adapter, const NiDX9DeviceInfo& device, D3DFORMAT backBuffer);
    // Drops every entry and image.
    void Clear();

    // Null for an empty slot or an index out of range.
    const Entry* GetEntry(Table table, uint32_t slot) const;
    // Null when the table has no colour slot filled.
    const Entry* GetDefault(Table table) const { return m_apkDefault[table]; }
    // 4x4 pixels of the default format, every byte 0xFF; null without one.
    NiPixelData* GetReplacementImage(Table table) const { return m_aspReplacement[table]; }
    // The depth/stencil format of a render-target slot; 0 for an empty one.
    D3DFORMAT GetRenderTargetDepthFormat(uint32_t slot) const;
    // The last filled render-target slot of an RGB or RGBA layout; TEX_SLOTS
    // while there is none.
    uint32_t GetDefaultRenderTargetSlot() const { return m_uiDefaultRenderTargetSlot; }

    // A 2x1 image in the plain default format whose first texel is all zero
    // bits and second all one bits; null without a plain default.
    NiPixelDataPtr CreateClipPixels() const;

private:
    std::array<std::array<std::unique_ptr<Entry>, TEX_SLOTS>, TEX_TABLES> m_aaspEntries;
    std::array<const Entry*, TEX_TABLES> m_apkDefault{};
    std::array<NiPixelDataPtr, TEX_TABLES> m_aspReplacement;
    std::array<D3DFORMAT, TEX_SLOTS> m_aeRenderTargetDepth{};
    uint32_t m_uiDefaultRenderTargetSlot = TEX_SLOTS;
};
