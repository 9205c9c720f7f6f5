/*
 * Probes a device for the texture formats it accepts and keeps the answers in a grid of tables by
 * slots. Init empties the grid, fills each table from the same candidate list, picks the table's
 * default and replacement image, and finally pairs render-target slots with depth formats. The
 * defaults are plain pointers into entries the grid owns, so Init and Clear invalidate every Entry
 * pointer handed out earlier.
 */
#include "engine/renderer/dx9/device/NiDX9FormatSlots.h"

#include "engine/renderer/dx9/device/NiDX9DeviceInfo.h"
#include "engine/renderer/dx9/device/NiDX9PixelFormat.h"

#include <cstring>

namespace {

// Indexed by Slot, so the order must follow that enum. The two palette slots hold D3DFMT_UNKNOWN
// and therefore stay empty on every device.
constexpr D3DFORMAT kNiDX9SlotCandidates[NiDX9FormatSlots::TEX_SLOTS] = {
    D3DFMT_X1R5G5B5, D3DFMT_R5G6B5,  D3DFMT_X8R8G8B8, D3DFMT_A1R5G5B5, D3DFMT_A4R4G4B4,
    D3DFMT_A8R8G8B8, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN,  D3DFMT_DXT1,     D3DFMT_DXT3,
    D3DFMT_DXT5,     D3DFMT_V8U8,    D3DFMT_L6V5U5,   D3DFMT_X8L8V8U8};

struct NiDX9SlotTableKind
{
    DWORD usage;
    D3DRESOURCETYPE resourceType;
};

// Indexed by Table, so the rows must keep that enum's order.
constexpr NiDX9SlotTableKind kNiDX9SlotTables[NiDX9FormatSlots::TEX_TABLES] = {
    {0, D3DRTYPE_TEXTURE},
    {D3DUSAGE_RENDERTARGET, D3DRTYPE_TEXTURE},
    {0, D3DRTYPE_CUBETEXTURE},
    {D3DUSAGE_RENDERTARGET, D3DRTYPE_CUBETEXTURE}};

// The colour slots a table's default is taken from, the first filled one wins.
constexpr uint32_t kNiDX9DefaultSlotOrder[] = {
    NiDX9FormatSlots::TEX_RGB565,   NiDX9FormatSlots::TEX_RGB555,   NiDX9FormatSlots::TEX_RGB888,
    NiDX9FormatSlots::TEX_RGBA4444, NiDX9FormatSlots::TEX_RGBA5551, NiDX9FormatSlots::TEX_RGBA8888};

} // namespace

void NiDX9FormatSlots::Init(IDirect3D9* d3d, UINT adapter, const NiDX9DeviceInfo& device,
                            D3DFORMAT backBuffer)
{
    Clear();
    for (uint32_t table = 0; table < TEX_TABLES; ++table)
    {
        const NiDX9SlotTableKind& kind = kNiDX9SlotTables[table];
        for (uint32_t slot = 0; slot < TEX_SLOTS; ++slot)
        {
            const D3DFORMAT candidate = kNiDX9SlotCandidates[slot];
            if (candidate == D3DFMT_UNKNOWN ||
                FAILED(d3d->CheckDeviceFormat(adapter, device.GetDeviceType(), backBuffer,
                                              kind.usage, kind.resourceType, candidate)))
            {
                continue;
            }
            auto entry = std::make_unique<Entry>(Entry{NiPixelLayout(), slot, candidate});
            NiDX9PixelFormatFromD3D(candidate, entry->m_kPixelFormat);
            m_aaspEntries[table][slot] = std::move(entry);
        }
        // Opaque formats come before those with alpha, and 16-bit before 32-bit within each group.
        // If only X8R8G8B8 and A8R8G8B8 were accepted, X8R8G8B8 would become the default.
        for (const uint32_t slot : kNiDX9DefaultSlotOrder)
        {
            if (const Entry* entry = m_aaspEntries[table][slot].get())
            {
                m_apkDefault[table] = entry;
                m_aspReplacement[table] = new NiPixelData(4, 4, entry->m_kPixelFormat);
                std::memset(m_aspReplacement[table]->GetPixels(), 0xFF,
                            m_aspReplacement[table]->GetTotalSizeInBytes());
                break;
            }
        }
    }
    // Only the plain render-target table gets depth formats; the cube table has none of its own.
    for (uint32_t slot = 0; slot < TEX_SLOTS; ++slot)
    {
        const Entry* entry = m_aaspEntries[TEX_RENDERTARGET][slot].get();
        if (!entry)
        {
            continue;
        }
        // Aim for 24 depth and 8 stencil bits behind every render-target texture.
        m_aeRenderTargetDepth[slot] =
            device.FindDepthStencilFormat(backBuffer, entry->m_eD3DFormat, 32, true);
        const uint32_t category = entry->m_kPixelFormat.GetFormat();
        if (category == NiPixelLayout::PF_RGB || category == NiPixelLayout::PF_RGBA)
        {
            // Later slots overwrite earlier ones, so with every candidate accepted TEX_RGBA8888 is
            // the result; the compressed and bump slots after it fail the category test.
            m_uiDefaultRenderTargetSlot = slot;
        }
    }
}

void NiDX9FormatSlots::Clear()
{
    for (auto& table : m_aaspEntries)
    {
        for (auto& entry : table)
        {
            entry.reset();
        }
    }
    // These pointers refer to the entries just freed and must not outlive them.
    m_apkDefault.fill(nullptr);
    m_aspReplacement.fill(nullptr);
    m_aeRenderTargetDepth.fill(D3DFMT_UNKNOWN);
    m_uiDefaultRenderTargetSlot = TEX_SLOTS;
}

const NiDX9FormatSlots::Entry* NiDX9FormatSlots::GetEntry(Table table, uint32_t slot) const
{
    // Both indices are checked before use, so TEX_TABLES or TEX_SLOTS passed as an index gives
    // null.
    return table < TEX_TABLES && slot < TEX_SLOTS ? m_aaspEntries[table][slot].get() : nullptr;
}

D3DFORMAT NiDX9FormatSlots::GetRenderTargetDepthFormat(uint32_t slot) const
{
    return slot < TEX_SLOTS ? m_aeRenderTargetDepth[slot] : D3DFMT_UNKNOWN;
}

NiPixelDataPtr NiDX9FormatSlots::CreateClipPixels() const
{
    const Entry* plain = m_apkDefault[TEX_DEFAULT];
    if (!plain)
    {
        return nullptr;
    }
    NiPixelDataPtr pixels = new NiPixelData(2, 1, plain->m_kPixelFormat);
    const uint32_t stride = pixels->GetPixelStride();
    std::memset(pixels->GetPixels(), 0, stride);
    // One stride past the start is the second texel, as the image is a single row of two.
    std::memset(pixels->GetPixels() + stride, 0xFF, stride);
    return pixels;
}
