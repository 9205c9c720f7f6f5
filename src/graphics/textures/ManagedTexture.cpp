/*
 * Holds one Direct3D 9 texture together with a state that tells how it came about, which decides
 * whether it is released and how it is made again. Loading and filling both drop the old texture
 * first and set their state only once the new one is complete. The description of level 0 is kept
 * beside the pointer and supplies the size, format and pool that the other methods work from. The
 * alpha queries share one reader, which handles compressed and plain formats separately.
 */
#include "graphics/textures/ManagedTexture.h"

#include "graphics/device/DXDevice.h"
#include "platform/d3d9/D3D9.h"
#include "platform/d3dx9/images/ArgbImage.h"
#include "platform/d3dx9/images/D3DX9Tex.h"

#include <cstring>

namespace {

// The alpha of one texel of an uncompressed format; false for a format
// whose alpha cannot be read here. Formats without alpha read as opaque.
bool ReadTexelAlpha(D3DFORMAT format, const uint8_t* row, int32_t x, uint8_t& alpha)
{
    uint16_t word = 0;
    switch (format)
    {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_A8B8G8R8:
        // Both formats keep alpha in the top byte of a little-endian 32-bit texel, which is the
        // fourth byte in memory.
        alpha = row[x * 4 + 3];
        return true;
    case D3DFMT_A1R5G5B5:
        std::memcpy(&word, row + x * 2, 2);
        alpha = (word & 0x8000) ? 255 : 0;
        return true;
    case D3DFMT_A4R4G4B4:
        std::memcpy(&word, row + x * 2, 2);
        // Multiplying by 17 stretches 4 bits over the full byte: 0 stays 0, 8 becomes 136 and 15
        // becomes 255.
        alpha = uint8_t((word >> 12) * 17);
        return true;
    case D3DFMT_A8:
        alpha = row[x];
        return true;
    case D3DFMT_A8L8:
        alpha = row[x * 2 + 1];
        return true;
    case D3DFMT_X8R8G8B8:
    case D3DFMT_X8B8G8R8:
    case D3DFMT_R8G8B8:
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_X4R4G4B4:
    case D3DFMT_L8:
        alpha = 255;
        return true;
    default:
        return false;
    }
}

} // namespace

ManagedTexture* ManagedTexture::Create()
{
    return new ManagedTexture();
}

ManagedTexture::~ManagedTexture()
{
    ReleaseTexture();
}

// Only the pointer is cleared. State, description, colour and file name stay, because OnDeviceLost
// needs them to rebuild the texture after the reset.
void ManagedTexture::ReleaseTexture()
{
    // Wrap takes no reference of its own, so releasing a wrapped texture here would drop one that
    // belongs to its owner.
    if (m_pkTexture && m_eState != kWrapped)
    {
        m_pkTexture->Release();
    }
    m_pkTexture = nullptr;
}

void ManagedTexture::OnDeviceLost(bool lost)
{
    // Direct3D restores managed textures itself.
    if (m_kDesc.Pool == D3DPOOL_MANAGED)
    {
        return;
    }
    if (lost)
    {
        ReleaseTexture();
        return;
    }
    if (!DXDEVICE().GetDevice())
    {
        return;
    }
    // A wrapped or empty texture matches neither case, so it stays without a texture until someone
    // supplies one.
    if (m_eState == kFromFile)
    {
        Reload();
    }
    else if (m_eState == kSolidColor)
    {
        Fill(m_kDesc.Width, m_kDesc.Height, m_uiColor);
    }
}

bool ManagedTexture::Reload()
{
    ReleaseTexture();
    if (m_kFileName.empty())
    {
        return false;
    }
    IDirect3DDevice9* device = DXDEVICE().GetDevice();
    if (!device || FAILED(D3DXCreateTextureFromFileW(device, m_kFileName.c_str(), &m_pkTexture)))
    {
        m_pkTexture = nullptr;
        return false;
    }
    if (FAILED(m_pkTexture->GetLevelDesc(0, &m_kDesc)))
    {
        ReleaseTexture();
        return false;
    }
    m_eState = kFromFile;
    return true;
}

bool ManagedTexture::LoadFromFile(std::u16string_view name)
{
    // The name is stored before the attempt, so after a failed load a later Reload can try the
    // same file again.
    m_kFileName = name;
    return Reload();
}

bool ManagedTexture::Fill(UINT width, UINT height, D3DCOLOR color)
{
    ReleaseTexture();
    m_uiColor = color;
    IDirect3DDevice9* device = DXDEVICE().GetDevice();
    if (!device || width == 0 || height == 0 ||
        FAILED(device->CreateTexture(width, height, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED,
                                     &m_pkTexture, nullptr)))
    {
        m_pkTexture = nullptr;
        return false;
    }
    if (FAILED(m_pkTexture->GetLevelDesc(0, &m_kDesc)))
    {
        ReleaseTexture();
        return false;
    }
    D3DLOCKED_RECT locked;
    if (FAILED(m_pkTexture->LockRect(0, &locked, nullptr, 0)))
    {
        m_kDesc = D3DSURFACE_DESC();
        ReleaseTexture();
        return false;
    }
    for (UINT y = 0; y < m_kDesc.Height; ++y)
    {
        // Rows are stepped by the pitch, not by width times 4, since the driver may pad them.
        auto* row = reinterpret_cast<DWORD*>(static_cast<uint8_t*>(locked.pBits) +
                                             size_t(y) * size_t(locked.Pitch));
        std::fill(row, row + m_kDesc.Width, DWORD(color));
    }
    m_pkTexture->UnlockRect(0);
    m_eState = kSolidColor;
    return true;
}

// The texture is borrowed: the caller's reference must last as long as this object uses the
// pointer. Null is accepted and leaves an invalid texture in the wrapped state.
void ManagedTexture::Wrap(IDirect3DTexture9* texture)
{
    ReleaseTexture();
    m_pkTexture = texture;
    m_eState = kWrapped;
    // Cleared first, so that a null texture does not keep the description of the one before it.
    m_kDesc = D3DSURFACE_DESC();
    if (m_pkTexture)
    {
        m_pkTexture->GetLevelDesc(0, &m_kDesc);
    }
}

// The area must lie inside level 0, as nothing here clips it. A visitor that stops early still
// counts as a successful read; false means only that the texels could not be read.
template <class Visitor> bool ManagedTexture::VisitAlpha(const RECT& area, Visitor&& visitor) const
{
    if (!m_pkTexture)
    {
        return false;
    }
    // Block-compressed levels are decoded whole.
    if (m_kDesc.Format == D3DFMT_DXT1 || m_kDesc.Format == D3DFMT_DXT3 ||
        m_kDesc.Format == D3DFMT_DXT5)
    {
        IDirect3DSurface9* surface = nullptr;
        ArgbImage image;
        if (FAILED(m_pkTexture->GetSurfaceLevel(0, &surface)))
        {
            return false;
        }
        const HRESULT read = image.Read(surface);
        // GetSurfaceLevel added a reference, so it is given back before the result is tested, on
        // success and failure alike.
        surface->Release();
        if (FAILED(read))
        {
            return false;
        }
        for (LONG y = area.top; y < area.bottom; ++y)
        {
            for (LONG x = area.left; x < area.right; ++x)
            {
                if (visitor(uint8_t(image.At(UINT(x), UINT(y)) >> 24)))
                {
                    return true;
                }
            }
        }
        return true;
    }
    D3DLOCKED_RECT locked;
    if (FAILED(m_pkTexture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY)))
    {
        return false;
    }
    bool readable = true;
    bool done = false;
    for (LONG y = area.top; y < area.bottom && readable && !done; ++y)
    {
        const uint8_t* row = static_cast<const uint8_t*>(locked.pBits) + size_t(y) * locked.Pitch;
        for (LONG x = area.left; x < area.right && readable && !done; ++x)
        {
            uint8_t alpha = 0;
            // An unknown format ends both loops at the first texel through the flag instead of a
            // return, so the unlock below is still reached.
            readable = ReadTexelAlpha(m_kDesc.Format, row, x, alpha);
            done = readable && visitor(alpha);
        }
    }
    m_pkTexture->UnlockRect(0);
    return readable;
}

bool ManagedTexture::IsOpaqueAt(int32_t x, int32_t y) const
{
    // The size outlives a texture released on device loss, so passing this test does not prove
    // there is one; VisitAlpha then fails and the answer stays false.
    if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight())
    {
        return false;
    }
    bool opaque = false;
    // The one-texel area calls the visitor at most once. An alpha of 1 counts as opaque just as
    // 255 does.
    VisitAlpha(RECT{x, y, x + 1, y + 1}, [&](uint8_t alpha) {
        opaque = alpha != 0;
        return true;
    });
    return opaque;
}

bool ManagedTexture::HasAlpha() const
{
    bool any = false;
    // Stops at the first texel with non-zero alpha, so a format without alpha answers true at
    // once. False means that the texels read all had alpha 0, or that none could be read.
    VisitAlpha(RECT{0, 0, GetWidth(), GetHeight()}, [&](uint8_t alpha) {
        any = alpha != 0;
        return any;
    });
    return any;
}
