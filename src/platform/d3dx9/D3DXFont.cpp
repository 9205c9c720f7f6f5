/*
 * Draws text by rendering each character once into a texture page and then queuing one sprite
 * rectangle per visible character. Both measuring and drawing reach characters through the glyph
 * cache, which renders a missing one on first use, so even a measuring call can create textures.
 * Pages fill left to right in rows of one line height; a shared pen marks the next free cell of
 * the newest page. The font owns its GDI handles, its pages and a sprite that is made only when a
 * caller passes none.
 */
#include "platform/d3dx9/D3DXFont.h"

#include "platform/d3dx9/shaders/D3DX9Shader.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// With its terminating zero such a name fills 32 characters.
constexpr size_t kMaxFontFaceName = 31;

// The cell of one character in the font: its advance and the line height.
RECT MeasureCharacter(HDC dc, char16_t c)
{
    RECT rect;
    ::DrawTextW(dc, &c, 1, &rect, DT_CALCRECT | DT_SINGLELINE | DT_NOCLIP);
    return rect;
}

} // namespace

HRESULT D3DXCreateFontW(IDirect3DDevice9* device, int height, UINT width, UINT weight, UINT,
                        BOOL italic, DWORD charSet, DWORD outputPrecision, DWORD quality,
                        DWORD pitchAndFamily, LPCWSTR faceName, ID3DXFont** font)
{
    if (!device || !font || (faceName && std::u16string_view(faceName).size() > kMaxFontFaceName))
    {
        return D3DERR_INVALIDCALL;
    }
    *font = nullptr;
    HFONT gdiFont =
        CreateFontW(height, int(width), 0, 0, int(weight), italic, 0, 0, charSet, outputPrecision,
                    CLIP_DEFAULT_PRECIS, quality, pitchAndFamily, faceName ? faceName : u"");
    if (!gdiFont)
    {
        return D3DXERR_INVALIDDATA;
    }
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, gdiFont);
    // The height of one character's cell serves as the line height for the whole font: rows in the
    // pages and lines of text both advance by it.
    const LONG lineHeight = MeasureCharacter(dc, u'A').bottom;
    // A line taller than a page could never be placed, so such a font is refused here and the page
    // code can rely on one row fitting.
    if (lineHeight <= 0 || lineHeight > D3DXFont::kPageSize)
    {
        // The DC goes first because the font is still selected into it.
        DeleteDC(dc);
        DeleteObject(gdiFont);
        return D3DXERR_INVALIDDATA;
    }
    *font = new D3DXFont(device, gdiFont, dc, lineHeight);
    return D3D_OK;
}

// Takes over the font and the DC, which the destructor deletes, and holds its own reference to the
// device.
D3DXFont::D3DXFont(IDirect3DDevice9* device, HFONT font, HDC dc, LONG lineHeight)
    : m_pkDevice(device), m_hFont(font), m_hDC(dc), m_iLineHeight(lineHeight)
{
    m_pkDevice->AddRef();
}

// The sprite and the pages go before the reference to the device that made them is given up.
D3DXFont::~D3DXFont()
{
    if (m_pkOwnSprite)
    {
        m_pkOwnSprite->Release();
    }
    for (IDirect3DTexture9* page : m_kPages)
    {
        page->Release();
    }
    DeleteDC(m_hDC);
    DeleteObject(m_hFont);
    m_pkDevice->Release();
}

HRESULT D3DXFont::OnLostDevice()
{
    // The pages are managed textures, which outlive a reset.
    return m_pkOwnSprite ? m_pkOwnSprite->OnLostDevice() : D3D_OK;
}

HRESULT D3DXFont::OnResetDevice()
{
    return m_pkOwnSprite ? m_pkOwnSprite->OnResetDevice() : D3D_OK;
}

HRESULT D3DXFont::PreloadCharacters(UINT first, UINT last)
{
    // The bound of 0xFFFF keeps the cast from wrapping round to characters already done, and ends
    // the loop even when last is the largest UINT.
    for (UINT c = first; c <= last && c <= 0xFFFF; ++c)
    {
        GlyphOf(char16_t(c));
    }
    return D3D_OK;
}

// Looks the character up and renders it on a miss. The returned reference stays valid while
// further glyphs are added, since an unordered_map does not move its elements when it grows.
const D3DXFont::Glyph& D3DXFont::GlyphOf(char16_t c)
{
    const auto found = m_kGlyphs.find(c);
    if (found != m_kGlyphs.end())
    {
        return found->second;
    }
    Glyph& glyph = m_kGlyphs[c];
    glyph.advance = std::max<LONG>(MeasureCharacter(m_hDC, c).right, 0);
    if (!RenderGlyph(c, glyph))
    {
        // Rendering can fail after it has set the page, so the page is reset here. The entry stays
        // in the map either way, so a blank or failed glyph keeps its advance and is not tried
        // again.
        glyph.page = -1;
    }
    return glyph;
}

// Moves the pen to a place where a cell of this width and one line height fits, adding a page if
// necessary. On success the newest page is the one to write to.
bool D3DXFont::MakeRoom(LONG width)
{
    if (width > kPageSize)
    {
        return false;
    }
    // With the pen at 240, a cell 20 wide would end at 260, past 256, so it starts a new row.
    if (m_iPenX + width > kPageSize)
    {
        m_iPenX = 0;
        m_iPenY += m_iLineHeight;
    }
    // With a line height of 20, the row at 220 still fits as it ends at 240, while a row at 240
    // would end at 260 and needs a new page. The empty check makes the first page.
    if (!m_kPages.empty() && m_iPenY + m_iLineHeight <= kPageSize)
    {
        return true;
    }
    IDirect3DTexture9* page = nullptr;
    if (FAILED(m_pkDevice->CreateTexture(UINT(kPageSize), UINT(kPageSize), 1, 0, D3DFMT_A8R8G8B8,
                                         D3DPOOL_MANAGED, &page, nullptr)))
    {
        return false;
    }
    D3DLOCKED_RECT locked;
    if (SUCCEEDED(page->LockRect(0, &locked, nullptr, 0)))
    {
        // Rows are cleared one by one because the pitch may be larger than the 1024 bytes of a
        // row's pixels.
        for (LONG y = 0; y < kPageSize; ++y)
        {
            std::memset(static_cast<uint8_t*>(locked.pBits) + size_t(y) * locked.Pitch, 0,
                        size_t(kPageSize) * 4);
        }
        page->UnlockRect(0);
    }
    m_kPages.push_back(page);
    m_iPenX = 0;
    m_iPenY = 0;
    return true;
}

// Draws the character into a scratch bitmap first and takes room in a page only once it is known
// to have ink.
bool D3DXFont::RenderGlyph(char16_t c, Glyph& glyph)
{
    const LONG width = glyph.advance;
    if (width == 0)
    {
        return false;
    }
    // White text on black: any colour channel is the glyph's coverage.
    std::vector<DWORD> pixels(size_t(width) * size_t(m_iLineHeight), 0);
    // The bitmap is packed, its pitch being exactly four bytes a pixel, which the index y * width
    // + x below relies on.
    HDC target = CreateSurfaceDC(pixels.data(), int(width * 4), UINT(width), UINT(m_iLineHeight));
    SelectObject(target, m_hFont);
    SetBkMode(target, TRANSPARENT);
    SetTextColor(target, RGB(255, 255, 255));
    RECT area{0, 0, width, m_iLineHeight};
    ::DrawTextW(target, &c, 1, &area, DT_SINGLELINE | DT_NOCLIP);
    DeleteDC(target);
    // Blank glyphs (spaces) only advance: they take no room and no draw.
    const bool ink = std::any_of(pixels.begin(), pixels.end(),
                                 [](DWORD pixel) { return (pixel & 0x00FFFFFF) != 0; });
    if (!ink || !MakeRoom(width))
    {
        return false;
    }

    glyph.page = int(m_kPages.size() - 1);
    glyph.cell = RECT{m_iPenX, m_iPenY, m_iPenX + width, m_iPenY + m_iLineHeight};
    // The cell is claimed before the lock, so a failed lock leaves it unused.
    m_iPenX += width;
    IDirect3DTexture9* page = m_kPages.back();
    D3DLOCKED_RECT locked;
    // Locking just the cell makes pBits point at its top left pixel, so the loops below count from
    // 0.
    if (FAILED(page->LockRect(0, &locked, &glyph.cell, 0)))
    {
        return false;
    }
    for (LONG y = 0; y < m_iLineHeight; ++y)
    {
        auto* row = reinterpret_cast<DWORD*>(static_cast<uint8_t*>(locked.pBits) +
                                             size_t(y) * size_t(locked.Pitch));
        for (LONG x = 0; x < width; ++x)
        {
            // Coverage is read from bits 16 to 23 and becomes alpha over white: 0x00808080 turns
            // into 0x80FFFFFF. The sprite's colour can then tint the glyph.
            const DWORD coverage = (pixels[size_t(y) * width + x] >> 16) & 0xFF;
            row[x] = coverage << 24 | 0x00FFFFFF;
        }
    }
    page->UnlockRect(0);
    return true;
}

LONG D3DXFont::LineWidth(std::u16string_view line)
{
    LONG width = 0;
    for (const char16_t c : line)
    {
        width += GlyphOf(c).advance;
    }
    return width;
}

// Queues the line's glyphs from the top left corner (x, y), cut to clip unless that is null.
void D3DXFont::DrawLine(ID3DXSprite& sprite, std::u16string_view line, LONG x, LONG y,
                        const RECT* clip, D3DCOLOR color)
{
    for (const char16_t c : line)
    {
        const Glyph& glyph = GlyphOf(c);
        RECT source = glyph.cell;
        LONG left = x;
        LONG top = y;
        // The pen advances before any skip, so blank and clipped glyphs still take up their width.
        x += glyph.advance;
        if (glyph.page < 0)
        {
            continue;
        }
        if (clip)
        {
            // Cut the cell to the clip rectangle on every side.
            const LONG cutLeft = std::max<LONG>(clip->left - left, 0);
            const LONG cutTop = std::max<LONG>(clip->top - top, 0);
            const LONG cutRight = std::max<LONG>(left + glyph.advance - clip->right, 0);
            const LONG cutBottom = std::max<LONG>(top + m_iLineHeight - clip->bottom, 0);
            // The source and the position shrink together, so the glyph is cropped, not squeezed.
            // A cell 16 wide at x = 90 with the clip's right edge at 100 has a cutRight of 6 and
            // keeps its first 10 columns.
            source.left += cutLeft;
            source.top += cutTop;
            source.right -= cutRight;
            source.bottom -= cutBottom;
            left += cutLeft;
            top += cutTop;
            // Nothing is left of a cell that lies wholly outside the clip rectangle.
            if (source.left >= source.right || source.top >= source.bottom)
            {
                continue;
            }
        }
        const D3DXVECTOR3 position{float(left), float(top), 0.0f};
        sprite.Draw(m_kPages[size_t(glyph.page)], &source, nullptr, &position, color);
    }
}

int D3DXFont::DrawTextW(ID3DXSprite* sprite, LPCWSTR text, int count, RECT* rect, DWORD format,
                        D3DCOLOR color)
{
    if (!text || !rect)
    {
        return 0;
    }
    const std::u16string_view all =
        count < 0 ? std::u16string_view(text) : std::u16string_view(text, size_t(count));
    if (all.empty())
    {
        return 0;
    }
    std::vector<std::u16string_view> lines;
    // Splits at line feeds and drops one carriage return before each. A trailing line feed yields
    // a last empty line, so "a\r\nb\n" counts as three lines.
    for (size_t start = 0;;)
    {
        const size_t end = all.find(u'\n', start);
        std::u16string_view line = all.substr(start, end == all.npos ? all.npos : end - start);
        if (!line.empty() && line.back() == u'\r')
        {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == all.npos)
        {
            break;
        }
        start = end + 1;
    }
    const LONG height = LONG(lines.size()) * m_iLineHeight;
    if (format & DT_CALCRECT)
    {
        LONG widest = 0;
        for (const std::u16string_view line : lines)
        {
            widest = std::max(widest, LineWidth(line));
        }
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return int(height);
    }

    ID3DXSprite* drawer = sprite;
    if (!drawer)
    {
        // The font's own sprite is made on first use and kept for later calls.
        if (!m_pkOwnSprite && FAILED(D3DXCreateSprite(m_pkDevice, &m_pkOwnSprite)))
        {
            return 0;
        }
        drawer = m_pkOwnSprite;
        // Only the font's own sprite is begun and ended here; for a sprite passed in, both are
        // left to the caller.
        drawer->Begin(D3DXSPRITE_ALPHABLEND | D3DXSPRITE_SORT_TEXTURE);
    }
    LONG y = rect->top;
    if (format & DT_VCENTER)
    {
        // In a rectangle 100 high, two lines of 20 start 30 below its top. Text taller than the
        // rectangle gets a negative offset and sticks out equally at both ends.
        y = rect->top + (rect->bottom - rect->top - height) / 2;
    }
    else if (format & DT_BOTTOM)
    {
        y = rect->bottom - height;
    }
    const RECT* clip = (format & DT_NOCLIP) ? nullptr : rect;
    for (const std::u16string_view line : lines)
    {
        LONG x = rect->left;
        if (format & DT_CENTER)
        {
            // Each line is centred on its own width; a line of 80 in a rectangle of 50 starts 15
            // to the left of it.
            x = rect->left + (rect->right - rect->left - LineWidth(line)) / 2;
        }
        else if (format & DT_RIGHT)
        {
            x = rect->right - LineWidth(line);
        }
        DrawLine(*drawer, line, x, y, clip, color);
        y += m_iLineHeight;
    }
    if (!sprite)
    {
        drawer->End();
    }
    return int(height);
}
