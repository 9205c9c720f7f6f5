#pragma once
// An image as 32-bit ARGB pixels (alpha in the top byte), the common form the
// D3DX surface functions convert through: read from a surface of a 32-bit or
// DXT format, scaled, keyed and halved here, and written back to a surface of
// any of those formats. DXT blocks are made and read by libsquish.

#include "platform/d3d9/D3D9.h"

#include <cstdint>
#include <vector>

class ArgbImage
{
public:
    ArgbImage() = default;
    ArgbImage(UINT width, UINT height)
        : m_uiWidth(width), m_uiHeight(height), m_pixels(width * size_t(height))
    {
    }

    // A8R8G8B8, X8R8G8B8 (read as opaque) and DXT1, DXT3, DXT5.
    static bool IsSupported(D3DFORMAT format);
    // Those and, for reading only, R5G6B5, X1R5G5B5, A1R5G5B5 and A4R4G4B4.
    static bool IsReadable(D3DFORMAT format);

    // The whole surface, row by row at the surface's pitch; fails for a
    // format that is not readable.
    HRESULT Read(IDirect3DSurface9* surface);
    // Writes the image into the rectangle of the surface (null: all of it),
    // whose size must be the image's; block formats take whole surfaces only.
    HRESULT Write(IDirect3DSurface9* surface, const RECT* rect) const;

    UINT GetWidth() const { return m_uiWidth; }
    UINT GetHeight() const { return m_uiHeight; }
    // Rows from the top, each pixel 0xAARRGGBB.
    const std::vector<uint32_t>& GetPixels() const { return m_pixels; }
    uint32_t& At(UINT x, UINT y) { return m_pixels[size_t(y) * m_uiWidth + x]; }
    uint32_t At(UINT x, UINT y) const { return m_pixels[size_t(y) * m_uiWidth + x]; }

    // The part of the image inside the rectangle; false when it does not fit.
    bool Crop(const RECT& rect, ArgbImage& out) const;
    // Pixels equal to the key become transparent black.
    void ApplyColorKey(uint32_t key);
    // The image at another size: each target pixel samples the source pixel
    // under its centre (point) or averages the source pixels it covers (box).
    ArgbImage Scaled(UINT width, UINT height, bool box) const;
    // The next mipmap level: 2x2 blocks averaged, clamped at odd edges.
    ArgbImage Halved() const;

private:
    uint32_t* Row(UINT y) { return m_pixels.data() + size_t(y) * m_uiWidth; }
    const uint32_t* Row(UINT y) const { return m_pixels.data() + size_t(y) * m_uiWidth; }

    UINT m_uiWidth = 0;
    UINT m_uiHeight = 0;
    std::vector<uint32_t> m_pixels;
};
