/*
 * Chooses the device format for an image and holds the steps shared by the renderer's texture
 * data. FindFormat walks the slot list that NiDX9FormatOrder builds from the source format and the
 * preferences, and takes the first slot the device table fills and the converter can reach;
 * SetFormat then records it. InitializeFromD3DTexture goes the other way and reads size, format
 * and level count from an existing texture. ReleaseBaseTexture takes a texture off the stages
 * before giving up its reference.
 */
#include "engine/renderer/dx9/textures/NiDX9TextureData.h"

#include "engine/main/image/NiImageHandler.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9PixelFormat.h"
#include "platform/d3d9/D3D9.h"

#include <initializer_list>
#include <vector>

namespace {

using NiDX9SlotOrder = std::vector<uint32_t>;
using NiDX9Slots = NiDX9FormatSlots;
using NiDX9Prefs = NiTexture::FormatPreferences;

// Position in the list is priority. A slot may appear twice, which costs only a repeated test.
void NiDX9Append(NiDX9SlotOrder& order, std::initializer_list<uint32_t> slots)
{
    order.insert(order.end(), slots);
}

// The slots to try for opaque (and palettised) pixels.
void NiDX9AppendOpaque(NiDX9SlotOrder& order, const NiDX9Prefs& prefs)
{
    // Only puts the compressed slots in front; the uncompressed ones still follow as a fallback.
    if (prefs.m_ePixelLayout == NiDX9Prefs::LAYOUT_COMPRESSED)
    {
        NiDX9Append(order, {NiDX9Slots::TEX_DXT1, NiDX9Slots::TEX_DXT3, NiDX9Slots::TEX_DXT5});
    }
    if (prefs.m_ePixelLayout == NiDX9Prefs::LAYOUT_16BIT)
    {
        NiDX9Append(order, {NiDX9Slots::TEX_RGB565, NiDX9Slots::TEX_RGB555, NiDX9Slots::TEX_RGB888,
                            NiDX9Slots::TEX_RGBA8888});
    }
    else
    {
        NiDX9Append(order, {NiDX9Slots::TEX_RGB888, NiDX9Slots::TEX_RGBA8888,
                            NiDX9Slots::TEX_RGB565, NiDX9Slots::TEX_RGB555});
    }
    // Last resort for either branch above, with fewer bits per colour channel than RGB888.
    NiDX9Append(order, {NiDX9Slots::TEX_RGBA5551, NiDX9Slots::TEX_RGBA4444});
}

// The slots to try for pixels with alpha.
void NiDX9AppendAlpha(NiDX9SlotOrder& order, const NiDX9Prefs& prefs)
{
    const bool binary = prefs.m_eAlphaFmt == NiDX9Prefs::ALPHA_ONE_BIT;
    if (prefs.m_ePixelLayout == NiDX9Prefs::LAYOUT_COMPRESSED)
    {
        // DXT1 can hold no more than on-or-off alpha, so it leads for one-bit alpha and comes last
        // for smooth alpha.
        if (binary)
        {
            NiDX9Append(order, {NiDX9Slots::TEX_DXT1, NiDX9Slots::TEX_DXT3, NiDX9Slots::TEX_DXT5});
        }
        else
        {
            NiDX9Append(order, {NiDX9Slots::TEX_DXT3, NiDX9Slots::TEX_DXT5, NiDX9Slots::TEX_DXT1});
        }
    }
    if (prefs.m_ePixelLayout == NiDX9Prefs::LAYOUT_16BIT)
    {
        // RGBA5551 has a single alpha bit and RGBA4444 has four, hence the opposite order in the
        // two branches.
        if (binary)
        {
            NiDX9Append(order, {NiDX9Slots::TEX_RGBA5551, NiDX9Slots::TEX_RGBA4444,
                                NiDX9Slots::TEX_RGBA8888});
        }
        else
        {
            NiDX9Append(order, {NiDX9Slots::TEX_RGBA4444, NiDX9Slots::TEX_RGBA8888,
                                NiDX9Slots::TEX_RGBA5551});
        }
        // The list already includes the 32-bit slot, so the general order below is not needed.
        return;
    }
    NiDX9Append(order, {NiDX9Slots::TEX_RGBA8888});
    if (binary)
    {
        NiDX9Append(order, {NiDX9Slots::TEX_RGBA5551, NiDX9Slots::TEX_RGBA4444});
    }
    else
    {
        NiDX9Append(order, {NiDX9Slots::TEX_RGBA4444, NiDX9Slots::TEX_RGBA5551});
    }
}

NiDX9SlotOrder NiDX9FormatOrder(const NiPixelLayout& source, const NiDX9Prefs& prefs)
{
    NiDX9SlotOrder order;
    const uint32_t format = source.GetFormat();
    // This preference overrides the source format: only bump slots are offered, and the search
    // fails if none of them fits.
    if (prefs.m_ePixelLayout == NiDX9Prefs::LAYOUT_RAW_RGBA32)
    {
        // The bump-map preference.
        if (format == NiPixelLayout::PF_BUMP_LUMA || format == NiPixelLayout::PF_RGBA)
        {
            NiDX9Append(order, {NiDX9Slots::TEX_BUMPLUMA888, NiDX9Slots::TEX_BUMPLUMA556,
                                NiDX9Slots::TEX_BUMP88});
        }
        else
        {
            NiDX9Append(order, {NiDX9Slots::TEX_BUMP88, NiDX9Slots::TEX_BUMPLUMA888,
                                NiDX9Slots::TEX_BUMPLUMA556});
        }
        return order;
    }
    switch (format)
    {
    case NiPixelLayout::PF_RGB:
    case NiPixelLayout::PF_PALETTE:
        NiDX9AppendOpaque(order, prefs);
        break;
    case NiPixelLayout::PF_DXT1:
    case NiPixelLayout::PF_DXT3:
    case NiPixelLayout::PF_DXT5:
        // Compressed pixels try their own format first, unless a 16-bit or 32-bit layout was asked
        // for.
        if (prefs.m_ePixelLayout != NiDX9Prefs::LAYOUT_16BIT &&
            prefs.m_ePixelLayout != NiDX9Prefs::LAYOUT_32BIT)
        {
            // Relies on the DXT slots and the DXT pixel formats being numbered in the same order
            // with the same gaps; renumbering one side alone would pick the wrong slot.
            order.push_back(NiDX9Slots::TEX_DXT1 + (format - NiPixelLayout::PF_DXT1));
        }
        // For DXT5 pixels with the compressed preference and smooth alpha, the list becomes DXT5,
        // DXT3, DXT5, DXT1, RGBA8888, RGBA4444, RGBA5551.
        NiDX9AppendAlpha(order, prefs);
        break;
    case NiPixelLayout::PF_RGBA:
    case NiPixelLayout::PF_PALETTE_ALPHA:
        NiDX9AppendAlpha(order, prefs);
        break;
    case NiPixelLayout::PF_BUMP:
        NiDX9Append(order, {NiDX9Slots::TEX_BUMP88, NiDX9Slots::TEX_BUMPLUMA888,
                            NiDX9Slots::TEX_BUMPLUMA556});
        break;
    case NiPixelLayout::PF_BUMP_LUMA:
        NiDX9Append(order, {NiDX9Slots::TEX_BUMPLUMA556, NiDX9Slots::TEX_BUMPLUMA888,
                            NiDX9Slots::TEX_BUMP88});
        break;
    // Other formats leave the list empty, so FindFormat returns null for them.
    default:
        break;
    }
    return order;
}

} // namespace

const NiDX9FormatSlots::Entry*
NiDX9TextureData::FindFormat(const NiPixelLayout& source, const NiTexture::FormatPreferences& prefs,
                             const NiDX9FormatSlots& slots, NiDX9FormatSlots::Table table,
                             NiImageHandler& converter)
{
    // A layout with a non-zero extra value is refused before any slot is tried.
    if (source.GetExtra() != 0)
    {
        return nullptr;
    }
    for (const uint32_t slot : NiDX9FormatOrder(source, prefs))
    {
        const NiDX9FormatSlots::Entry* entry = slots.GetEntry(table, slot);
        // A slot the table does not fill gives null and is passed over.
        if (entry && converter.CanConvertImage(source, entry->m_kPixelFormat))
        {
            return entry;
        }
    }
    return nullptr;
}

void NiDX9TextureData::SetFormat(const NiDX9FormatSlots::Entry& entry)
{
    // These two must describe the same layout: pixels are converted to the first, and the Direct3D
    // texture is created with the second.
    m_kPixelFormat = entry.m_kPixelFormat;
    m_eD3DFormat = entry.m_eD3DFormat;
}

bool NiDX9TextureData::InitializeFromD3DTexture(IDirect3DBaseTexture9* texture)
{
    if (!texture)
    {
        return false;
    }
    D3DSURFACE_DESC desc;
    D3DVOLUME_DESC volume;
    // The real type decides the cast, and level 0, the largest, supplies the size.
    switch (texture->GetType())
    {
    case D3DRTYPE_TEXTURE:
        if (FAILED(static_cast<IDirect3DTexture9*>(texture)->GetLevelDesc(0, &desc)))
        {
            return false;
        }
        break;
    case D3DRTYPE_CUBETEXTURE:
        if (FAILED(static_cast<IDirect3DCubeTexture9*>(texture)->GetLevelDesc(0, &desc)))
        {
            return false;
        }
        // Cube faces are square, so the edge serves as both width and height.
        desc.Height = desc.Width;
        break;
    case D3DRTYPE_VOLUMETEXTURE:
        if (FAILED(static_cast<IDirect3DVolumeTexture9*>(texture)->GetLevelDesc(0, &volume)))
        {
            return false;
        }
        // Copied into the surface description so that the code after the switch serves all three
        // types; the depth is not kept.
        desc.Width = volume.Width;
        desc.Height = volume.Height;
        desc.Format = volume.Format;
        break;
    default:
        return false;
    }
    // Members are written only from here on, so the early failures above leave the data unchanged.
    m_uiWidth = desc.Width;
    m_uiHeight = desc.Height;
    m_eD3DFormat = desc.Format;
    NiDX9PixelFormatFromD3D(desc.Format, m_kPixelFormat);
    m_uiLevels = texture->GetLevelCount();
    m_bMipmap = m_uiLevels > 1;
    return true;
}

void NiDX9TextureData::ReleaseBaseTexture(IDirect3DBaseTexture9* texture)
{
    if (texture)
    {
        // Must come before the Release: that may destroy the texture, and the state cache would be
        // left with a dead pointer.
        UnbindFromStages(texture);
        texture->Release();
    }
}

void NiDX9TextureData::UnbindFromStages(IDirect3DBaseTexture9* texture) const
{
    // Without a renderer or a state cache there is nothing to unbind, and the caller still
    // releases the texture.
    if (NiDX9StateCache* cache = m_pkRenderer ? m_pkRenderer->GetStateCache() : nullptr)
    {
        cache->RemoveTexture(texture);
    }
}
