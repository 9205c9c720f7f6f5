/*
 * Serialises pixels into an in-memory DDS file: a 128-byte header followed by tightly packed rows.
 * Encode takes a Direct3D texture and locks its levels in turn, largest first, while EncodeImage
 * takes a plain ARGB image and needs no device. Both fill in a surface description and hand it to
 * PutHeader, so the header and the rows that follow must agree on format and size. The caller's
 * byte vector is the only state; it is cleared and then appended to in file order.
 */
#include "platform/d3dx9/images/DdsWriter.h"

#include "platform/d3d9/D3D9Formats.h"

#include <cstring>

namespace {
constexpr DWORD kHeaderCaps = 0x1;
constexpr DWORD kHeaderHeight = 0x2;
constexpr DWORD kHeaderWidth = 0x4;
constexpr DWORD kHeaderPitch = 0x8;
constexpr DWORD kHeaderPixelFormat = 0x1000;
constexpr DWORD kHeaderMipCount = 0x20000;
constexpr DWORD kHeaderLinearSize = 0x80000;
constexpr DWORD kPixelAlpha = 0x1;
constexpr DWORD kPixelFourCC = 0x4;
constexpr DWORD kPixelRgb = 0x40;
constexpr DWORD kCapsComplex = 0x8;
constexpr DWORD kCapsTexture = 0x1000;
constexpr DWORD kCapsMipmap = 0x400000;

// Appends the value low byte first, as DDS stores its fields; 124 becomes 7C 00 00 00.
void Put(std::vector<uint8_t>& bytes, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
    {
        bytes.push_back(uint8_t(value >> shift));
    }
}

bool IsWritten(D3DFORMAT format)
{
    return format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8 || format == D3DFMT_DXT1 ||
           format == D3DFMT_DXT3 || format == D3DFMT_DXT5;
}

// Appends 32 values of four bytes: the magic, then the 124-byte header that the second value
// announces. Both pixel format branches write seven values after their size of 32, so the later
// fields keep their offsets.
void PutHeader(std::vector<uint8_t>& bytes, const D3DSURFACE_DESC& top, DWORD levels)
{
    const bool blocks = D3DFormatIsBlockCompressed(top.Format);
    const UINT pitch = D3DFormatPitch(top.Format, top.Width);
    Put(bytes, 0x20534444); // "DDS "
    Put(bytes, 124);
    Put(bytes, kHeaderCaps | kHeaderHeight | kHeaderWidth | kHeaderPixelFormat |
                   (levels > 1 ? kHeaderMipCount : 0) |
                   (blocks ? kHeaderLinearSize : kHeaderPitch));
    Put(bytes, top.Height);
    Put(bytes, top.Width);
    // Block formats state the size of the whole top level here, the others the bytes of one row;
    // the header flags above must make the same choice.
    Put(bytes, blocks ? pitch * D3DFormatRows(top.Format, top.Height) : pitch);
    Put(bytes, 0); // depth
    Put(bytes, levels);
    for (int i = 0; i < 11; ++i)
    {
        Put(bytes, 0);
    }
    Put(bytes, 32);
    if (blocks)
    {
        Put(bytes, kPixelFourCC);
        // The DXT format values are themselves the four-character codes, so the enum value is
        // written as it is.
        Put(bytes, top.Format);
        for (int i = 0; i < 5; ++i)
        {
            Put(bytes, 0);
        }
    }
    else
    {
        const bool alpha = top.Format == D3DFMT_A8R8G8B8;
        Put(bytes, kPixelRgb | (alpha ? kPixelAlpha : 0));
        Put(bytes, 0);
        Put(bytes, 32);
        Put(bytes, 0x00FF0000);
        Put(bytes, 0x0000FF00);
        Put(bytes, 0x000000FF);
        Put(bytes, alpha ? 0xFF000000 : 0);
    }
    Put(bytes, kCapsTexture | (levels > 1 ? kCapsComplex | kCapsMipmap : 0));
    for (int i = 0; i < 4; ++i)
    {
        Put(bytes, 0);
    }
}
} // namespace

HRESULT DdsWriter::Encode(IDirect3DTexture9* texture, std::vector<uint8_t>& bytes)
{
    D3DSURFACE_DESC top{};
    // Checked before bytes is cleared, so a refused texture leaves the caller's vector untouched.
    if (!texture || FAILED(texture->GetLevelDesc(0, &top)) || !IsWritten(top.Format))
    {
        return D3DERR_INVALIDCALL;
    }
    const DWORD levels = texture->GetLevelCount();
    bytes.clear();
    PutHeader(bytes, top, levels);
    for (DWORD level = 0; level < levels; ++level)
    {
        const UINT rowBytes = D3DFormatPitch(top.Format, D3DLevelSize(top.Width, level));
        const UINT rows = D3DFormatRows(top.Format, D3DLevelSize(top.Height, level));
        D3DLOCKED_RECT locked;
        const HRESULT hr = texture->LockRect(level, &locked, nullptr, D3DLOCK_READONLY);
        if (FAILED(hr))
        {
            return hr;
        }
        const auto* bits = static_cast<const uint8_t*>(locked.pBits);
        for (UINT row = 0; row < rows; ++row)
        {
            // The locked pitch can exceed the packed row, so rows are read a pitch apart but only
            // rowBytes of each is kept.
            bytes.insert(bytes.end(), bits + size_t(row) * locked.Pitch,
                         bits + size_t(row) * locked.Pitch + rowBytes);
        }
        texture->UnlockRect(level);
    }
    return D3D_OK;
}

void DdsWriter::EncodeImage(const ArgbImage& image, bool withAlpha, std::vector<uint8_t>& bytes)
{
    D3DSURFACE_DESC top{};
    top.Format = withAlpha ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
    top.Width = image.GetWidth();
    top.Height = image.GetHeight();
    bytes.clear();
    PutHeader(bytes, top, 1);
    for (UINT y = 0; y < image.GetHeight(); ++y)
    {
        for (UINT x = 0; x < image.GetWidth(); ++x)
        {
            // Without alpha the unused top byte is filled: 0x00123456 is stored as 56 34 12 FF.
            Put(bytes, withAlpha ? image.At(x, y) : image.At(x, y) | 0xFF000000);
        }
    }
}
