#pragma once
// A DDS file read in place: a 2D texture, a cube map or a volume, with its
// mipmap levels, in the block-compressed, colour, luminance, alpha, mask and
// bump formats. Parse refuses a file whose stated sizes exceed its bytes.

#include "platform/d3d9/D3D9Types.h"

#include <cstddef>
#include <cstdint>
#include <string>

class DdsImage
{
public:
    // The bytes must outlive the image.
    static bool Parse(const void* data, size_t size, DdsImage& image, std::string& error);
    static bool HasMagic(const void* data, size_t size);

    D3DFORMAT GetFormat() const { return m_eFormat; }
    D3DRESOURCETYPE GetType() const { return m_eType; }
    UINT GetWidth() const { return m_uiWidth; }
    UINT GetHeight() const { return m_uiHeight; }
    UINT GetDepth() const { return m_uiDepth; }
    UINT GetLevels() const { return m_uiLevels; }
    UINT GetFaces() const { return m_uiFaces; }

    // One level of one face (0 for textures and volumes), rows of pixels (or
    // of 4x4 blocks) packed, slice after slice.
    const uint8_t* GetLevel(UINT face, UINT level) const;
    size_t GetLevelBytes(UINT level) const;

private:
    const uint8_t* m_pucPixels = nullptr;
    D3DFORMAT m_eFormat = D3DFMT_UNKNOWN;
    D3DRESOURCETYPE m_eType = D3DRTYPE_TEXTURE;
    UINT m_uiWidth = 0;
    UINT m_uiHeight = 0;
    UINT m_uiDepth = 1;
    UINT m_uiLevels = 1;
    UINT m_uiFaces = 1;
};
