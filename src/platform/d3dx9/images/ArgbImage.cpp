/*
 * Moves pixels between Direct3D surfaces and one in-memory form, 32-bit ARGB, and crops, keys and
 * scales them there. Read and Write both go through WithLockedSurface, which pairs the lock with
 * the unlock and hands them the rows and their pitch. DXT data takes a detour through libsquish,
 * which wants its blocks packed without that pitch. The 16-bit formats can be read but not
 * written. A Read refused before or at the lock leaves the image as it was, since the new pixels
 * are set up only afterwards.
 */
#include "platform/d3dx9/images/ArgbImage.h"

#include "platform/d3d9/D3D9Formats.h"

#include <algorithm>
#include <cstring>
#include <squish.h>

namespace {
// The 0 for other formats doubles as the test for DXT throughout this class, as no squish format
// flag is 0.
int SquishFlags(D3DFORMAT format)
{
    switch (format)
    {
    case D3DFMT_DXT1:
        return squish::kDxt1;
    case D3DFMT_DXT3:
        return squish::kDxt3;
    case D3DFMT_DXT5:
        return squish::kDxt5;
    default:
        return 0;
    }
}

// A pixel of a 16-bit format as 32-bit ARGB, each field widened by repeating
// its top bits; 0 for a format that is not one of these.
uint32_t Argb16(D3DFORMAT format, uint16_t pixel)
{
    // A 5-bit field is shifted up by 3 and its top 3 bits fill the gap: 0x1F gives 0xFF, and 0x10
    // gives 0x80 | 0x04 = 0x84. The second shift, 2 * bits - 8, is negative below 4 bits, so
    // narrower fields cannot use this.
    const auto widen = [pixel](int shift, int bits) {
        const uint32_t field = (pixel >> shift) & ((1u << bits) - 1);
        return (field << (8 - bits)) | (field >> (2 * bits - 8));
    };
    switch (format)
    {
    case D3DFMT_R5G6B5:
        return 0xFF000000u | widen(11, 5) << 16 | widen(5, 6) << 8 | widen(0, 5);
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5: {
        const bool opaque = format == D3DFMT_X1R5G5B5 || (pixel & 0x8000) != 0;
        return (opaque ? 0xFF000000u : 0u) | widen(10, 5) << 16 | widen(5, 5) << 8 | widen(0, 5);
    }
    case D3DFMT_A4R4G4B4:
        return widen(12, 4) << 24 | widen(8, 4) << 16 | widen(4, 4) << 8 | widen(0, 4);
    default:
        return 0;
    }
}

bool Is16BitArgb(D3DFORMAT format)
{
    // Must list just the formats Argb16 has a case for; another one would read as transparent
    // black.
    return format == D3DFMT_R5G6B5 || format == D3DFMT_X1R5G5B5 || format == D3DFMT_A1R5G5B5 ||
           format == D3DFMT_A4R4G4B4;
}

// Locks the whole surface and hands its rows to the visitor, unlocking after.
template <class Visit>
HRESULT WithLockedSurface(IDirect3DSurface9* surface, const RECT* rect, DWORD flags,
                          D3DSURFACE_DESC& desc, Visit visit)
{
    if (!surface)
    {
        return D3DERR_INVALIDCALL;
    }
    HRESULT hr = surface->GetDesc(&desc);
    if (FAILED(hr))
    {
        return hr;
    }
    D3DLOCKED_RECT locked;
    hr = surface->LockRect(&locked, rect, flags);
    if (FAILED(hr))
    {
        return hr;
    }
    visit(static_cast<uint8_t*>(locked.pBits), size_t(locked.Pitch));
    return surface->UnlockRect();
}
} // namespace

bool ArgbImage::IsSupported(D3DFORMAT format)
{
    return format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8 || SquishFlags(format) != 0;
}

bool ArgbImage::IsReadable(D3DFORMAT format)
{
    return IsSupported(format) || Is16BitArgb(format);
}

HRESULT ArgbImage::Read(IDirect3DSurface9* surface)
{
    D3DSURFACE_DESC desc{};
    if (surface && (FAILED(surface->GetDesc(&desc)) || !IsReadable(desc.Format)))
    {
        return D3DERR_INVALIDCALL;
    }
    return WithLockedSurface(
        surface, nullptr, D3DLOCK_READONLY, desc, [&](const uint8_t* bits, size_t pitch) {
            *this = ArgbImage(desc.Width, desc.Height);
            if (Is16BitArgb(desc.Format))
            {
                for (UINT y = 0; y < desc.Height; ++y)
                {
                    for (UINT x = 0; x < desc.Width; ++x)
                    {
                        uint16_t pixel = 0;
                        std::memcpy(&pixel, bits + y * pitch + size_t(x) * 2, 2);
                        At(x, y) = Argb16(desc.Format, pixel);
                    }
                }
                return;
            }
            if (const int flags = SquishFlags(desc.Format))
            {
                const UINT rowBytes = D3DFormatPitch(desc.Format, desc.Width);
                const UINT rows = D3DFormatRows(desc.Format, desc.Height);
                std::vector<uint8_t> blocks(size_t(rowBytes) * rows);
                for (UINT row = 0; row < rows; ++row)
                {
                    std::memcpy(&blocks[size_t(row) * rowBytes], bits + row * pitch, rowBytes);
                }
                std::vector<uint8_t> rgba(m_pixels.size() * 4);
                squish::DecompressImage(rgba.data(), int(desc.Width), int(desc.Height),
                                        blocks.data(), flags);
                for (size_t i = 0; i < m_pixels.size(); ++i)
                {
                    const uint8_t* p = &rgba[i * 4];
                    // squish gives bytes in the order R, G, B, A: 10 20 30 FF in hex becomes
                    // 0xFF102030.
                    m_pixels[i] =
                        uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
                }
                return;
            }
            // The top byte of X8R8G8B8 has no defined content, so it is set to full alpha; for
            // A8R8G8B8 the OR changes nothing.
            const uint32_t opaque = desc.Format == D3DFMT_X8R8G8B8 ? 0xFF000000u : 0u;
            for (UINT y = 0; y < desc.Height; ++y)
            {
                std::memcpy(Row(y), bits + y * pitch, size_t(desc.Width) * 4);
                for (UINT x = 0; x < desc.Width; ++x)
                {
                    At(x, y) |= opaque;
                }
            }
        });
}

HRESULT ArgbImage::Write(IDirect3DSurface9* surface, const RECT* rect) const
{
    D3DSURFACE_DESC desc{};
    if (!surface || FAILED(surface->GetDesc(&desc)) || !IsSupported(desc.Format))
    {
        return D3DERR_INVALIDCALL;
    }
    const RECT area = rect ? *rect : RECT{0, 0, LONG(desc.Width), LONG(desc.Height)};
    const int flags = SquishFlags(desc.Format);
    // The image is never scaled or clipped to fit. A DXT surface also needs the image to cover all
    // of it, since a smaller rectangle could cut through 4x4 blocks.
    if (UINT(area.right - area.left) != m_uiWidth || UINT(area.bottom - area.top) != m_uiHeight ||
        (flags && (m_uiWidth != desc.Width || m_uiHeight != desc.Height)))
    {
        return D3DERR_INVALIDCALL;
    }
    std::vector<uint8_t> blocks;
    if (flags)
    {
        std::vector<uint8_t> rgba(m_pixels.size() * 4);
        for (size_t i = 0; i < m_pixels.size(); ++i)
        {
            const uint32_t pixel = m_pixels[i];
            rgba[i * 4] = uint8_t(pixel >> 16);
            rgba[i * 4 + 1] = uint8_t(pixel >> 8);
            rgba[i * 4 + 2] = uint8_t(pixel);
            rgba[i * 4 + 3] = uint8_t(pixel >> 24);
        }
        blocks.resize(
            size_t(squish::GetStorageRequirements(int(m_uiWidth), int(m_uiHeight), flags)));
        // Compression is done before the surface is locked, so the lock lasts only for the row
        // copies. The range fit is squish's quick method, at some cost in quality.
        squish::CompressImage(rgba.data(), int(m_uiWidth), int(m_uiHeight), blocks.data(),
                              flags | squish::kColourRangeFit);
    }
    return WithLockedSurface(surface, rect, 0, desc, [&](uint8_t* bits, size_t pitch) {
        if (flags)
        {
            const UINT rowBytes = D3DFormatPitch(desc.Format, desc.Width);
            for (UINT row = 0; row < D3DFormatRows(desc.Format, desc.Height); ++row)
            {
                std::memcpy(bits + row * pitch, &blocks[size_t(row) * rowBytes], rowBytes);
            }
            return;
        }
        for (UINT y = 0; y < m_uiHeight; ++y)
        {
            std::memcpy(bits + y * pitch, Row(y), size_t(m_uiWidth) * 4);
        }
    });
}

bool ArgbImage::Crop(const RECT& rect, ArgbImage& out) const
{
    // A rectangle that sticks out is refused, not clipped, and so is an empty one. The signs are
    // tested first, so the casts to UINT see only positive numbers.
    if (rect.left < 0 || rect.top < 0 || rect.right <= rect.left || rect.bottom <= rect.top ||
        UINT(rect.right) > m_uiWidth || UINT(rect.bottom) > m_uiHeight)
    {
        return false;
    }
    // The target has to be another image than this one, because it is replaced before the rows are
    // copied.
    out = ArgbImage(UINT(rect.right - rect.left), UINT(rect.bottom - rect.top));
    for (UINT y = 0; y < out.m_uiHeight; ++y)
    {
        std::copy_n(Row(UINT(rect.top) + y) + rect.left, out.m_uiWidth, out.Row(y));
    }
    return true;
}

void ArgbImage::ApplyColorKey(uint32_t key)
{
    // The comparison takes in the alpha byte, so 0xFF00FF00 hits opaque green only.
    std::replace(m_pixels.begin(), m_pixels.end(), key, 0u);
}

ArgbImage ArgbImage::Scaled(UINT width, UINT height, bool box) const
{
    if (width == m_uiWidth && height == m_uiHeight)
    {
        return *this;
    }
    ArgbImage out(width, height);
    for (UINT y = 0; y < height; ++y)
    {
        // Target pixel y covers the source rows from top up to, not including, bottom. From 5 rows
        // to 2 these are 0 to 1 and 2 to 4. When enlarging, the span can come out empty, and the
        // max keeps one row in it, so the count divided by below is not 0.
        const UINT top = UINT(uint64_t(y) * m_uiHeight / height);
        const UINT bottom = std::max(top + 1, UINT(uint64_t(y + 1) * m_uiHeight / height));
        for (UINT x = 0; x < width; ++x)
        {
            const UINT left = UINT(uint64_t(x) * m_uiWidth / width);
            const UINT right = std::max(left + 1, UINT(uint64_t(x + 1) * m_uiWidth / width));
            if (!box)
            {
                // Doubling both sides keeps the half-pixel centre in whole numbers: from 4 columns
                // to 2, x = 0 takes column 1 * 4 / 4 = 1 and x = 1 takes 3 * 4 / 4 = 3.
                out.At(x, y) = At(UINT((uint64_t(2 * x + 1) * m_uiWidth) / (2 * width)),
                                  UINT((uint64_t(2 * y + 1) * m_uiHeight) / (2 * height)));
                continue;
            }
            uint64_t sums[4] = {};
            for (UINT sy = top; sy < bottom; ++sy)
            {
                for (UINT sx = left; sx < right; ++sx)
                {
                    for (int c = 0; c < 4; ++c)
                    {
                        sums[c] += (At(sx, sy) >> (8 * c)) & 0xFF;
                    }
                }
            }
            const uint64_t count = uint64_t(bottom - top) * (right - left);
            uint32_t averaged = 0;
            for (int c = 0; c < 4; ++c)
            {
                averaged |= uint32_t((sums[c] + count / 2) / count) << (8 * c);
            }
            out.At(x, y) = averaged;
        }
    }
    return out;
}

ArgbImage ArgbImage::Halved() const
{
    // A side of 1 stays 1, matching the sizes of a texture's levels, which Write insists on.
    return Scaled(std::max(m_uiWidth / 2, 1u), std::max(m_uiHeight / 2, 1u), true);
}
