#pragma once
// The ID3DXFont of D3DXCreateFontW: glyphs of a GDI stand-in font rendered
// once into pages of managed A8R8G8B8 textures (white, coverage in alpha) and
// drawn a glyph cell at a time through a sprite. Measuring and drawing both
// lay text out by the glyphs' advances, so they always agree.

#include "platform/d3dx9/D3DX9Core.h"
#include "platform/gdi/Gdi.h"

#include <string_view>
#include <unordered_map>
#include <vector>

class D3DXFont : public ID3DXFont
{
public:
    static constexpr LONG kPageSize = 256;

    D3DXFont(IDirect3DDevice9* device, HFONT font, HDC dc, LONG lineHeight);
    ~D3DXFont() override;

    int DrawTextW(ID3DXSprite* sprite, LPCWSTR text, int count, RECT* rect, DWORD format,
                  D3DCOLOR color) override;
    HRESULT PreloadCharacters(UINT first, UINT last) override;
    HRESULT OnLostDevice() override;
    HRESULT OnResetDevice() override;

private:
    struct Glyph
    {
        // -1: nothing to draw (no ink, or no room for it).
        int page = -1;
        RECT cell;
        LONG advance = 0;
    };

    const Glyph& GlyphOf(char16_t c);
    bool RenderGlyph(char16_t c, Glyph& glyph);
    bool MakeRoom(LONG width);
    LONG LineWidth(std::u16string_view line);
    void DrawLine(ID3DXSprite& sprite, std::u16string_view line, LONG x, LONG y, const RECT* clip,
                  D3DCOLOR color);

    IDirect3DDevice9* m_pkDevice;
    HFONT m_hFont;
    HDC m_hDC;
    LONG m_iLineHeight;
    std::unordered_map<char16_t, Glyph> m_kGlyphs;
    std::vector<IDirect3DTexture9*> m_kPages;
    LONG m_iPenX = 0;
    LONG m_iPenY = 0;
    ID3DXSprite* m_pkOwnSprite = nullptr;
};
