#pragma once
// The renderer data of a source texture: its pixels converted to the best
// format the device takes and uploaded, mipmap level by level, into a managed
// Direct3D texture. Pixels that cannot be shown (none, a size that is not a
// power of two, no format) become a replacement image. Update uploads again
// when the pixels or their palette change.

#include "engine/main/image/NiPalette.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/renderer/dx9/textures/NiDX9TextureData.h"

#include <cstdint>

class NiSourceTexture;

class NiDX9SourceTextureData : public NiDX9TextureData
{
public:
    // New data stored in the texture (cube data for a cube map); null only
    // when a cube map cannot be made.
    static NiDX9SourceTextureData* Create(NiSourceTexture* texture, NiDX9Renderer* renderer);
    ~NiDX9SourceTextureData() override;

    IDirect3DBaseTexture9* GetD3DTexture() const override { return m_pkD3DTexture; }
    NiDX9SourceTextureData* GetAsSourceTexture() override { return this; }
    // Also sums the bytes of every level into the total size; palettised
    // formats are refused.
    bool InitializeFromD3DTexture(IDirect3DBaseTexture9* texture) override;
    NiPalette* GetPalette() const { return m_spPalette; }
    uint32_t GetSkippedLevels() const { return m_uiSkippedLevels; }
    // Converts and uploads again when the pixels or their palette changed;
    // replacement data never changes.
    virtual void Update();

    // How many of the largest mipmap levels textures leave out (fewer when a
    // texture has fewer levels).
    static void SetSkipLevels(uint32_t levels) { ms_uiSkipLevels = levels; }
    static uint32_t GetSkipLevels() { return ms_uiSkipLevels; }
    // Only ".bmp", ".tga" and ".dds" files (any case) load directly.
    static bool CanLoadDirectly(const char* fileName);
    // Copies one level into memory whose rows lie pitch bytes apart; rows of
    // compressed layouts are rows of 4x4 blocks.
    static void CopyLevel(const NiPixelData& pixels, uint32_t level, uint8_t* destination,
                          uint32_t pitch);

protected:
    NiDX9SourceTextureData(NiTexture* texture, NiDX9Renderer* renderer)
        : NiDX9TextureData(texture, renderer)
    {
    }

    // The pixels of a face or texture, read from its file when it has none.
    static NiPixelDataPtr GetOrReadPixels(NiPixelData* pixels, const char* fileName);
    // The pixels in the layout, with a chain of mipmaps when asked; null
    // without a converter or when it fails.
    static NiPixelDataPtr Convert(NiPixelData* pixels, const NiPixelLayout& layout, bool mipmap);
    // Whether a use-the-default mipmap preference means mipmaps.
    bool WantsMipmaps(bool defaultAllows) const;
    bool PaletteChanged(const NiPalette* palette) const;
    void RememberPalette(NiPalette* palette);

    NiPalettePtr m_spPalette;
    uint32_t m_uiPalRevID = 0;
    uint32_t m_uiSkippedLevels = 0;
    // A texture, or a cube texture for cube data.
    IDirect3DBaseTexture9* m_pkD3DTexture = nullptr;
    uint32_t m_uiPixelRevID = 0;

private:
    void CreateFromPixels(NiSourceTexture& texture);
    // Makes the Direct3D texture directly from the file; false to fall back
    // to the converter.
    bool LoadDirectly(const char* fileName);
    void CreateSurf(const NiPixelData& pixels);
    void CopyAllLevels(const NiPixelData& pixels);

    static uint32_t ms_uiSkipLevels;
};
