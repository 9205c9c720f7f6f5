#pragma once
// An engine texture whose pixels the program draws in software: points, lines
// and circles go into a memory copy of the pixels, which Upload copies into
// the texture's pixel data. Pixels are 4 bytes (red, green, blue, alpha),
// 3 bytes (red, green, blue) or 2 bytes (5-6-5 red, green, blue). Drawing does
// nothing outside Create...Release.

#include "engine/main/image/NiPixelData.h"
#include "engine/main/texture/NiSourceTexture.h"

#include <cstdint>
#include <vector>

class CanvasTexture
{
public:
    CanvasTexture() = default;
    ~CanvasTexture() = default;
    CanvasTexture(const CanvasTexture&) = delete;
    CanvasTexture& operator=(const CanvasTexture&) = delete;

    // A canvas of 2-byte pixels when the current Direct3D 9 renderer's back
    // buffer has 16 bits a pixel, else of 4-byte pixels. False without such a
    // renderer, while its device is lost, for an empty size or without a texture.
    bool Create(uint32_t width, uint32_t height);
    // The same in a layout of 16, 24 or 32 bits a pixel.
    bool Create(uint32_t width, uint32_t height, const NiPixelLayout& layout);
    void Release();

    // Every pixel black, with the alpha of 4-byte pixels.
    void Clear(uint8_t alpha);
    // A point inside the canvas takes the colour (and alpha 255 on 4-byte pixels).
    void SetPixel(int32_t x, int32_t y, uint8_t c0, uint8_t c1, uint8_t c2);
    // The line cut to the canvas, its end point included; nothing when it misses.
    void DrawLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t c0, uint8_t c1,
                  uint8_t c2);
    // The midpoint circle's points inside the canvas.
    void DrawCircle(int32_t cx, int32_t cy, int32_t radius, uint8_t c0, uint8_t c1, uint8_t c2);
    void Upload();

    bool IsValid() const { return m_bValid; }
    uint32_t GetBytesPerPixel() const { return m_uiBytesPerPixel; }
    uint32_t GetWidth() const { return m_uiWidth; }
    uint32_t GetHeight() const { return m_uiHeight; }
    const std::vector<uint8_t>& GetPixels() const { return m_kPixels; }
    NiSourceTexture* GetTexture() const { return m_spTexture; }
    NiPixelData* GetPixelData() const { return m_spPixelData; }

    // The 5-6-5 layout of 2-byte canvases.
    static const NiPixelLayout kRgb565;

private:
    bool ClipLine(int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1) const;
    uint32_t OutsideCode(int32_t x, int32_t y) const;

    NiSourceTexturePtr m_spTexture;
    NiPixelDataPtr m_spPixelData;
    uint32_t m_uiBytesPerPixel = 0;
    uint32_t m_uiSize = 0;
    uint32_t m_uiWidth = 0;
    uint32_t m_uiHeight = 0;
    std::vector<uint8_t> m_kPixels;
    bool m_bValid = false;
};
