#pragma once
// Reads back the first level of a texture the renderer drew into, through a
// system-memory copy of the same format.

#include "engine/main/texture/NiTexture.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/textures/NiDX9TextureData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

struct GLTexelRows
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t texelBytes = 0;
    // Rows from the top, texelBytes a texel, no padding.
    std::vector<uint8_t> bytes;

    // A texel read as T, which must be one texel wide; a wrong width or a place outside the
    // rows fails the test and reads nothing.
    template <typename T> T At(uint32_t x, uint32_t y) const
    {
        T value{};
        if (sizeof(T) != texelBytes || x >= width || y >= height)
        {
            ADD_FAILURE() << "texel (" << x << ", " << y << ") of " << sizeof(T)
                          << " bytes read from " << width << " x " << height << " texels of "
                          << texelBytes << " bytes";
            return value;
        }
        std::memcpy(&value, &bytes[(size_t(y) * width + x) * sizeof(T)], sizeof(T));
        return value;
    }
};

// Empty rows when the texture has no device texture or cannot be read; a locked pitch narrower
// than a row of texelBytes texels fails the test.
inline GLTexelRows ReadGLTexture(NiDX9Renderer& renderer, NiTexture* texture, uint32_t texelBytes)
{
    GLTexelRows rows;
    auto* data = texture ? static_cast<NiDX9TextureData*>(texture->GetRendererData()) : nullptr;
    auto* d3dTexture = data ? static_cast<IDirect3DTexture9*>(data->GetD3DTexture()) : nullptr;
    if (!d3dTexture)
    {
        return rows;
    }
    IDirect3DDevice9* device = renderer.GetD3DDevice();
    IDirect3DSurface9* level = nullptr;
    IDirect3DSurface9* memory = nullptr;
    D3DSURFACE_DESC desc;
    D3DLOCKED_RECT locked;
    if (d3dTexture->GetSurfaceLevel(0, &level) == D3D_OK && level->GetDesc(&desc) == D3D_OK &&
        device->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format, D3DPOOL_SYSTEMMEM,
                                            &memory, nullptr) == D3D_OK &&
        device->GetRenderTargetData(level, memory) == D3D_OK &&
        memory->LockRect(&locked, nullptr, D3DLOCK_READONLY) == D3D_OK)
    {
        const size_t rowBytes = size_t(desc.Width) * texelBytes;
        if (locked.Pitch < 0 || size_t(locked.Pitch) < rowBytes)
        {
            ADD_FAILURE() << "pitch " << locked.Pitch << " below a row of " << rowBytes << " bytes";
            desc.Height = 0;
        }
        rows.width = desc.Width;
        rows.height = desc.Height;
        rows.texelBytes = texelBytes;
        rows.bytes.resize(size_t(desc.Width) * desc.Height * texelBytes);
        for (uint32_t y = 0; y < desc.Height; ++y)
        {
            std::memcpy(&rows.bytes[y * rowBytes],
                        static_cast<const uint8_t*>(locked.pBits) + size_t(y) * locked.Pitch,
                        rowBytes);
        }
        memory->UnlockRect();
    }
    if (memory)
    {
        memory->Release();
    }
    if (level)
    {
        level->Release();
    }
    return rows;
}
