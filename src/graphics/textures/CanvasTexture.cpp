/*
 * Keeps a tightly packed memory copy of the pixels next to an engine texture and draws into that
 * copy. Create makes both, and Upload has to follow the drawing before the texture's pixel data
 * shows the result. Lines and circles end in SetPixel, which drops points outside the canvas and
 * converts the colour to the canvas's pixel size; lines are cut to the canvas first, so far-off
 * end points cost no steps.
 */
#include "graphics/textures/CanvasTexture.h"

#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/data/TextureUtilities.h"

#include <algorithm>
#include <cstring>

// Red sits in the top 5 bits, green in the middle 6 and blue in the low 5, as SetPixel packs them.
const NiPixelLayout CanvasTexture::kRgb565(0xF800, 0x07E0, 0x001F, 0, 16);

namespace {

constexpr uint32_t kCanvasLeft = 1;
constexpr uint32_t kCanvasRight = 2;
constexpr uint32_t kCanvasBelow = 4;
constexpr uint32_t kCanvasAbove = 8;

NiDX9Renderer* CurrentCanvasRenderer()
{
    NiDX9Renderer* renderer = GetCurrentDX9Renderer();
    return renderer && !renderer->IsDeviceLost() ? renderer : nullptr;
}

} // namespace

bool CanvasTexture::Create(uint32_t width, uint32_t height)
{
    const NiDX9Renderer* renderer = CurrentCanvasRenderer();
    if (!renderer)
    {
        return false;
    }
    const bool narrow =
        NiDX9Renderer::GetBitsPerPixel(renderer->GetPresentParameters().BackBufferFormat) == 16;
    return Create(width, height, narrow ? kRgb565 : NiPixelLayout::RGBA32);
}

bool CanvasTexture::Create(uint32_t width, uint32_t height, const NiPixelLayout& layout)
{
    // The old canvas goes first, so a failed Create leaves none rather than the former one.
    Release();
    const uint32_t bits = layout.GetBitsPerPixel();
    if (width == 0 || height == 0 || (bits != 16 && bits != 24 && bits != 32) ||
        !CurrentCanvasRenderer())
    {
        return false;
    }
    NiPixelDataPtr pixels = new NiPixelData(width, height, layout, 1);
    if (pixels->GetNumMipmapLevels() == 0)
    {
        return false;
    }
    NiTexture::FormatPreferences prefs;
    prefs.m_ePixelLayout = NiTexture::FormatPreferences::LAYOUT_DEFAULT;
    prefs.m_eMipMapped = NiTexture::FormatPreferences::MIPMAP_NO;
    prefs.m_eAlphaFmt = NiTexture::FormatPreferences::ALPHA_DEFAULT;
    NiSourceTexturePtr texture = NiSourceTexture::Create(pixels, prefs);
    if (!texture)
    {
        return false;
    }
    // Members are set only once pixel data and texture both exist, so each failure above leaves
    // the released state.
    m_spPixelData = pixels;
    m_spTexture = texture;
    m_uiWidth = width;
    m_uiHeight = height;
    m_uiBytesPerPixel = bits / 8;
    m_uiSize = width * m_uiBytesPerPixel * height;
    m_kPixels.assign(m_uiSize, 0);
    std::memset(m_spPixelData->GetPixels(), 0, m_spPixelData->GetSizeInBytes(0));
    m_spPixelData->MarkAsChanged();
    m_bValid = true;
    return true;
}

void CanvasTexture::Release()
{
    m_kPixels.clear();
    m_kPixels.shrink_to_fit();
    m_spTexture = nullptr;
    m_spPixelData = nullptr;
    m_uiBytesPerPixel = 0;
    m_uiSize = 0;
    m_uiWidth = 0;
    m_uiHeight = 0;
    m_bValid = false;
}

void CanvasTexture::Clear(uint8_t alpha)
{
    if (!m_bValid)
    {
        return;
    }
    std::fill(m_kPixels.begin(), m_kPixels.end(), 0);
    if (m_uiBytesPerPixel == 4)
    {
        // Byte 3 of each 4-byte pixel is the alpha; the other pixel sizes have none.
        for (size_t i = 3; i < m_kPixels.size(); i += 4)
        {
            m_kPixels[i] = alpha;
        }
    }
    m_spPixelData->MarkAsChanged();
}

void CanvasTexture::SetPixel(int32_t x, int32_t y, uint8_t c0, uint8_t c1, uint8_t c2)
{
    // The cast turns a negative coordinate into a huge one, -1 into 4294967295, so one comparison
    // covers both sides.
    if (!m_bValid || uint32_t(x) >= m_uiWidth || uint32_t(y) >= m_uiHeight)
    {
        return;
    }
    uint8_t* pixel = &m_kPixels[size_t(m_uiBytesPerPixel) * (size_t(x) + size_t(y) * m_uiWidth)];
    if (m_uiBytesPerPixel == 2)
    {
        // Two bytes hold all three components, little-endian.
        const uint16_t packed = uint16_t((c0 >> 3) << 11 | (c1 >> 2) << 5 | (c2 >> 3));
        // Colour 255, 128, 0 packs to 0xF800 | 0x0400 = 0xFC00, stored as the bytes 0x00 and 0xFC.
        pixel[0] = uint8_t(packed & 0xFF);
        pixel[1] = uint8_t(packed >> 8);
        return;
    }
    pixel[0] = c0;
    pixel[1] = c1;
    pixel[2] = c2;
    if (m_uiBytesPerPixel == 4)
    {
        pixel[3] = 255;
    }
}

// One bit for each edge the point lies beyond, 0 for inside: on a 100 by 100 canvas (-5, 120)
// gives left 1 and below 4, together 5.
uint32_t CanvasTexture::OutsideCode(int32_t x, int32_t y) const
{
    uint32_t code = 0;
    code |= x < 0 ? kCanvasLeft : 0;
    code |= int64_t(x) >= int64_t(m_uiWidth) ? kCanvasRight : 0;
    code |= int64_t(y) >= int64_t(m_uiHeight) ? kCanvasBelow : 0;
    code |= y < 0 ? kCanvasAbove : 0;
    return code;
}

bool CanvasTexture::ClipLine(int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1) const
{
    const int64_t right = int64_t(m_uiWidth) - 1;
    const int64_t bottom = int64_t(m_uiHeight) - 1;
    uint32_t code0 = OutsideCode(x0, y0);
    uint32_t code1 = OutsideCode(x1, y1);
    // Each step moves one outside end point onto one edge; four steps place both.
    for (int step = 0; step < 8; ++step)
    {
        // A shared bit puts both ends beyond the same edge, so the line cannot touch the canvas.
        if (code0 & code1)
        {
            return false;
        }
        if (!(code0 | code1))
        {
            return true;
        }
        const bool first = code0 != 0;
        const uint32_t code = first ? code0 : code1;
        int64_t x = 0;
        int64_t y = 0;
        // 64 bits, since the difference of two 32-bit coordinates and the products below can
        // exceed 32.
        const int64_t dx = int64_t(x1) - x0;
        const int64_t dy = int64_t(y1) - y0;
        // The divisor is never 0: ends that share no bit must differ in the coordinate being cut.
        // On a 100 by 100 canvas the line (-10, 20) to (30, 60) is cut at the left edge to y = 20
        // + 40 * 10 / 40 = 30.
        if (code & kCanvasAbove)
        {
            y = 0;
            x = x0 + dx * (0 - y0) / dy;
        }
        else if (code & kCanvasBelow)
        {
            y = bottom;
            x = x0 + dx * (bottom - y0) / dy;
        }
        else if (code & kCanvasLeft)
        {
            x = 0;
            y = y0 + dy * (0 - x0) / dx;
        }
        else
        {
            x = right;
            y = y0 + dy * (right - x0) / dx;
        }
        (first ? x0 : x1) = int32_t(x);
        (first ? y0 : y1) = int32_t(y);
        (first ? code0 : code1) = OutsideCode(first ? x0 : x1, first ? y0 : y1);
    }
    return !(code0 | code1);
}

void CanvasTexture::DrawLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t c0, uint8_t c1,
                             uint8_t c2)
{
    if (!m_bValid || !ClipLine(x0, y0, x1, y1))
    {
        return;
    }
    const int32_t dx = std::abs(x1 - x0);
    const int32_t dy = -std::abs(y1 - y0);
    const int32_t sx = x0 < x1 ? 1 : -1;
    const int32_t sy = y0 < y1 ? 1 : -1;
    // The error decides in integers whether x, y or both move next. From (0, 0) to (3, 1) it
    // starts at 3 - 1 = 2 and the points are (0, 0), (1, 0), (2, 1), (3, 1).
    int32_t error = dx + dy;
    while (x0 != x1 || y0 != y1)
    {
        SetPixel(x0, y0, c0, c1, c2);
        const int32_t twice = 2 * error;
        if (twice >= dy)
        {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx)
        {
            error += dx;
            y0 += sy;
        }
    }
    // The loop stops at the end point without setting it; a line of one point is set here alone.
    SetPixel(x1, y1, c0, c1, c2);
}

void CanvasTexture::DrawCircle(int32_t cx, int32_t cy, int32_t radius, uint8_t c0, uint8_t c1,
                               uint8_t c2)
{
    if (!m_bValid || radius < 0)
    {
        return;
    }
    int32_t i = 0;
    int32_t r = radius;
    int32_t d = 3 - 4 * r;
    while (i < r)
    {
        // One offset pair is mirrored into eight points; near an edge SetPixel drops those
        // outside.
        for (const auto& [x, y] : {std::pair{cx - i, cy - r},
                                   {cx + i, cy - r},
                                   {cx - i, cy + r},
                                   {cx + i, cy + r},
                                   {cx - r, cy - i},
                                   {cx + r, cy - i},
                                   {cx - r, cy + i},
                                   {cx + r, cy + i}})
        {
            SetPixel(x, y, c0, c1, c2);
        }
        if (d < 0)
        {
            d += 4 * i + 6;
        }
        else
        {
            d += 4 * (i - r) + 10;
            --r;
        }
        ++i;
    }
    // Points on the diagonals, where both offsets are equal, have only four mirror images. Radius
    // 0 skips the loop and sets just the centre here.
    if (i == r)
    {
        for (const auto& [x, y] :
             {std::pair{cx - i, cy - i}, {cx + i, cy - i}, {cx - i, cy + i}, {cx + i, cy + i}})
        {
            SetPixel(x, y, c0, c1, c2);
        }
    }
}

void CanvasTexture::Upload()
{
    if (!m_bValid)
    {
        return;
    }
    // The pixel data's rows may be padded; copy row by row.
    const uint32_t row = m_uiWidth * m_uiBytesPerPixel;
    const uint32_t stride = m_spPixelData->GetRowSize(0);
    uint8_t* target = m_spPixelData->GetPixels();
    for (uint32_t y = 0; y < m_uiHeight; ++y)
    {
        // With rows of 15 bytes and a stride of 16, row 2 goes from byte 30 to byte 32.
        std::memcpy(target + size_t(y) * stride, m_kPixels.data() + size_t(y) * row, row);
    }
    m_spPixelData->MarkAsChanged();
}
