/*
 * Draws a name with GDI into a device texture and keeps it together with the quad size and the
 * share of the texture in use. RenderText measures the text and hands the size to RenderMeasured,
 * which creates the texture, has the text drawn, turns black transparent and wraps the result for
 * the engine.
 */
#include "graphicobjects/sprites/NameTag.h"

#include "core/FontManagerImpl.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/textures/NiDX9Direct3DTexture.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphicobjects/indication/IndicationType.h"
#include "platform/d3d9/HeldSurface.h"
#include "platform/d3dx9/images/D3DX9Tex.h"

#include <algorithm>
#include <bit>

namespace {
// Black stands for "no glyph": the converted texture makes it transparent.
constexpr uint32_t kTransparentKey = 0xFF000000;

uint32_t PowerOfTwoAtLeast(uint16_t pixels)
{
    return pixels == 0 ? 0 : std::bit_ceil(uint32_t(pixels));
}

BYTE ColorByte(float channel)
{
    // Clamped before the cast, so 1.5 gives 255; the fraction is cut off, so 0.5 gives 127.
    return BYTE(std::clamp(channel, 0.0f, 1.0f) * 255.0f);
}

COLORREF ToColorRef(const NiPoint3& color)
{
    return RGB(ColorByte(color.x), ColorByte(color.y), ColorByte(color.z));
}

void DrawIntoTexture(IDirect3DTexture9* texture, const WString& text,
                     const NameVisualisationSettings& settings, uint32_t width, uint32_t height)
{
    const HeldSurface surface(texture, 0);
    HDC dc = nullptr;
    if (!surface.Get() || FAILED(surface.Get()->GetDC(&dc)))
    {
        return;
    }
    SetTextColor(dc, ToColorRef(settings.textColor));
    SetBkColor(dc, ToColorRef(settings.backgroundColor));
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ previous =
        SelectObject(dc, FONTMANAGER().GetFont(settings.fontName, settings.fontSize));
    RECT rect{0, 0, LONG(width) - 1, LONG(height) - 1};
    DrawTextW(dc, text.c_str(), int(std::min<size_t>(text.size(), 0x7FFFFFFF)), &rect, DT_NOCLIP);
    // The former font goes back before the context is released, because the selected one belongs
    // to the font manager.
    SelectObject(dc, previous);
    surface.Get()->ReleaseDC(dc);
}
} // namespace

bool NameTag::RenderText(const WString& newText, const NameVisualisationSettings& settings)
{
    FontManagerImpl& fonts = FONTMANAGER();
    if (HDC dc = fonts.GetDC())
    {
        // MeasureText is given no font, so the one to measure with has to be selected beforehand.
        SelectObject(dc, fonts.GetFont(settings.fontName, settings.fontSize));
    }
    uint16_t textWidth = 0;
    uint16_t textHeight = 0;
    fonts.MeasureText(newText, textWidth, textHeight);
    return RenderMeasured(newText, settings, textWidth, textHeight);
}

bool NameTag::RenderMeasured(const WString& newText, const NameVisualisationSettings& settings,
                             uint16_t textWidth, uint16_t textHeight)
{
    // Dropped first, so that each failure below leaves the tag without a texture rather than with
    // the former name.
    texture = nullptr;
    NiDX9Renderer* renderer = GetDeviceRenderer();
    const uint32_t textureWidth = PowerOfTwoAtLeast(textWidth);
    const uint32_t textureHeight = PowerOfTwoAtLeast(textHeight);
    IDirect3DTexture9* drawn = nullptr;
    if (!renderer || FAILED(D3DXCreateTexture(renderer->GetD3DDevice(), textureWidth, textureHeight,
                                              1, 0, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED, &drawn)))
    {
        return false;
    }
    DrawIntoTexture(drawn, newText, settings, textureWidth, textureHeight);
    // The keyed copy replaces the drawn texture, whose reference is given back; without a copy the
    // drawn texture is used as it is.
    if (IDirect3DTexture9* keyed = ConvertDeviceTexture(false, drawn, false, kTransparentKey))
    {
        drawn->Release();
        drawn = keyed;
    }
    width = float(textWidth) * settings.scale;
    height = float(textHeight) * settings.scale;
    // A text of 100 by 20 pixels lies in a texture of 128 by 32, which gives extents of 0.78125
    // and 0.625.
    uExtent = float(textWidth) / float(textureWidth);
    vExtent = float(textHeight) / float(textureHeight);
    texture = NiTexturePtr(renderer->WrapDeviceTexture(drawn));
    // The engine texture holds its own reference.
    drawn->Release();
    return texture != nullptr;
}
