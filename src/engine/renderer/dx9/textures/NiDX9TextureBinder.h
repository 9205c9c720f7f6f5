#pragma once
// How the state cache and the shaders get a bindable Direct3D texture for an
// engine texture: the renderer data is made on first use and source data is
// brought up to date with its pixels.

#include <cstdint>

class IDirect3DBaseTexture9;
class IDirect3DDevice9;
class NiDX9Renderer;
class NiDX9TextureData;
class NiTexture;

class NiDX9TextureBinder
{
public:
    // The category given for a texture whose data cannot be made.
    static constexpr uint32_t NO_FORMAT_CATEGORY = 14;

    explicit NiDX9TextureBinder(NiDX9Renderer* renderer);
    ~NiDX9TextureBinder();
    NiDX9TextureBinder(const NiDX9TextureBinder&) = delete;
    NiDX9TextureBinder& operator=(const NiDX9TextureBinder&) = delete;

    // The texture to bind, or null; changed tells whether its data was made
    // or updated, mipmapped whether it has more than one level.
    IDirect3DBaseTexture9* PrepareTextureForRendering(NiTexture* texture, bool& changed,
                                                      bool& mipmapped);
    // Makes the data ahead of use; false only for a rendered texture without
    // a Direct3D texture or a texture whose data cannot be made.
    bool PrecacheTexture(NiTexture* texture);
    // The format category of the texture's data (an engine pixel-layout
    // format code).
    uint32_t GetTextureFormatCategory(NiTexture* texture);

private:
    // The texture's data, made when missing (source textures only).
    NiDX9TextureData* GetOrCreateData(NiTexture* texture, bool& created);

    NiDX9Renderer* m_pkRenderer;
    IDirect3DDevice9* m_pkDevice;
};
