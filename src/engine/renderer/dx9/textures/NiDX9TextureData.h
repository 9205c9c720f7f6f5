#pragma once
// The renderer's side of an engine texture: the Direct3D texture made for it
// and what it is (format, size, levels, whether it shows replacement
// pixels). Each kind of texture has its own kind of data; this base chooses
// formats and reads the description of a Direct3D texture.

#include "engine/main/image/NiPixelLayout.h"
#include "engine/main/texture/NiTexture.h"
#include "engine/main/texture/NiTextureDeviceData.h"
#include "engine/renderer/dx9/device/NiDX9FormatSlots.h"
#include "platform/d3d9/D3D9Types.h"

#include <cstdint>
#include <memory>

class IDirect3DBaseTexture9;
class NiDX9Renderer;
class NiDX9RenderedTextureData;
class NiDX9SourceTextureData;
class NiImageHandler;

class NiDX9TextureData : public NiTextureDeviceData
{
public:
    // Codes for the texture's replacement image.
    enum ErrorCode : uint32_t
    {
        ERROR_CUBE_FACES = 0x80000002,
        ERROR_NO_FORMAT = 0x80000004,
        ERROR_NO_PIXELS = 0x80000005,
        ERROR_SIZE = 0x80000006
    };

    ~NiDX9TextureData() override = default;

    bool HasD3DTexture() const { return GetD3DTexture() != nullptr; }
    uint32_t GetWidth() const override { return m_uiWidth; }
    uint32_t GetHeight() const override { return m_uiHeight; }
    const NiPixelLayout& GetPixelFormat() const { return m_kPixelFormat; }
    uint32_t GetBitsPerPixel() const override { return m_kPixelFormat.GetBitsPerPixel(); }
    bool IsValid() const override { return HasD3DTexture(); }
    D3DFORMAT GetD3DFormat() const { return m_eD3DFormat; }
    uint32_t GetLevels() const { return m_uiLevels; }
    bool IsReplaced() const { return m_bReplacementData; }
    bool IsMipmapped() const { return m_bMipmap; }
    uint32_t GetTotalSize() const { return m_uiTotalSize; }
    NiTexture* GetTexture() const { return m_pkTexture; }
    NiDX9Renderer* GetRenderer() const { return m_pkRenderer; }

    virtual IDirect3DBaseTexture9* GetD3DTexture() const = 0;
    virtual NiDX9RenderedTextureData* GetAsRenderedTexture() { return nullptr; }
    virtual NiDX9SourceTextureData* GetAsSourceTexture() { return nullptr; }
    // Takes the size, format and level count of level 0; false for a
    // missing texture or one of an unknown kind.
    virtual bool InitializeFromD3DTexture(IDirect3DBaseTexture9* texture);

    // The first slot of the table, in the order the layout and the texture's
    // preferences ask for, that is filled and that the converter can convert
    // the source layout to; null when there is none.
    static const NiDX9FormatSlots::Entry* FindFormat(const NiPixelLayout& source,
                                                     const NiTexture::FormatPreferences& prefs,
                                                     const NiDX9FormatSlots& slots,
                                                     NiDX9FormatSlots::Table table,
                                                     NiImageHandler& converter);
    static bool IsPowerOfTwo(uint32_t value) { return value && !(value & (value - 1)); }

protected:
    NiDX9TextureData(NiTexture* texture, NiDX9Renderer* renderer)
        : m_pkTexture(texture), m_pkRenderer(renderer)
    {
    }

    // Sets the format from a slot's entry.
    void SetFormat(const NiDX9FormatSlots::Entry& entry);
    // Takes the texture off every stage and releases it; the pointer is set
    // to null. A null texture is left alone.
    template <typename Texture> void ReleaseTexture(Texture*& texture)
    {
        ReleaseBaseTexture(static_cast<IDirect3DBaseTexture9*>(texture));
        texture = nullptr;
    }
    // Hands the new data to the texture, which owns it from then on; the data.
    template <typename Data> static Data* HandTo(NiTexture* texture, std::unique_ptr<Data> data)
    {
        Data* created = data.get();
        texture->SetRendererData(std::move(data));
        return created;
    }

    NiTexture* m_pkTexture;
    NiDX9Renderer* m_pkRenderer;
    NiPixelLayout m_kPixelFormat;
    D3DFORMAT m_eD3DFormat = D3DFMT_UNKNOWN;
    uint32_t m_uiWidth = 0;
    uint32_t m_uiHeight = 0;
    uint32_t m_uiLevels = 0;
    bool m_bReplacementData = false;
    bool m_bMipmap = false;
    uint32_t m_uiTotalSize = 0;

private:
    // Takes the texture off every stage of the renderer's state cache, so
    // that neither the device nor the cache keeps a released texture.
    void UnbindFromStages(IDirect3DBaseTexture9* texture) const;
    void ReleaseBaseTexture(IDirect3DBaseTexture9* texture);
};
