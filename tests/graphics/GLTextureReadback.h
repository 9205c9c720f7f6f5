#pragma once
// Reads back the first level of a texture the renderer drew into, through a
// system-memory copy of the same format.

#include "engine/main/texture/NiTexture.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/NiDX9TextureData.h"

#include <cstdint>
#include <cstring>
#include <vector>

struct GLTexelRows
{
    uint32_t width = 0;
    uint32_t height = 0;
    // Rows from the top, texelBytes a texel, no padding.
    std::vector<uint8_t> bytes;

    template <typename T> T At(uint32_t x, uint32_t y) const
    {
        T value{};
        std::memcpy(&value, &bytes[(size_t(y) * width + x) * sizeof(T)], sizeof(T));
        return value;
    }
};

// Empty rows when the texture has no device texture or cannot be read.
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
        rows.width = desc.Width;
        rows.height = desc.Height;
        rows.bytes.resize(size_t(desc.Width) * desc.Height * texelBytes);
        for (uint32_t y = 0; y < desc.Height; ++y)
        {
            std::memcpy(&rows.bytes[size_t(y) * desc.Width * texelBytes],
                        static_cast<const uint8_t*>(locked.pBits) + size_t(y) * locked.Pitch,
                        size_t(desc.Width) * texelBytes);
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
