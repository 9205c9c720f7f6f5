/*
 * Caches GDI fonts in a two-level map, face name and then height, and measures text through one
 * memory device context. GetFont searches the map and leaves a miss to AddFont, which creates and
 * stores the font. Nothing here selects a font into the context, so the caller must do that before
 * MeasureText.
 */
#include "core/FontManagerImpl.h"

#include <algorithm>

namespace {
uint16_t ClampToUInt16(LONG value)
{
    // Limits instead of wrapping: a width of 70000 becomes 65535, where a plain cast would give
    // 4464.
    return uint16_t(std::clamp<LONG>(value, 0, 0xFFFF));
}
} // namespace

FontManagerImpl::FontManagerImpl() : m_dc(CreateCompatibleDC(nullptr))
{
    if (m_dc)
    {
        SetBkMode(m_dc, TRANSPARENT);
    }
}

FontManagerImpl::~FontManagerImpl()
{
    ReleaseFonts();
    if (m_dc)
    {
        DeleteDC(m_dc);
    }
}

HFONT FontManagerImpl::GetFont(const WString& faceName, uint16_t height)
{
    const auto face = m_fonts.find(faceName);
    if (face != m_fonts.end())
    {
        const auto font = face->second.find(height);
        if (font != face->second.end() && font->second)
        {
            return font->second;
        }
    }
    return AddFont(faceName, height);
}

HFONT FontManagerImpl::AddFont(const WString& faceName, uint16_t height)
{
    HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, faceName.c_str());
    // Indexing adds a null slot for a new pair; if creation failed it stays null, which GetFont
    // treats as a miss.
    HFONT& slot = m_fonts[faceName][height];
    if (slot)
    {
        // Handles returned earlier for this pair must not be used after this.
        DeleteObject(slot);
    }
    slot = font;
    return font;
}

void FontManagerImpl::MeasureText(const WString& text, uint16_t& width, uint16_t& height)
{
    width = 0;
    height = 0;
    if (!m_dc)
    {
        return;
    }
    // DT_CALCRECT writes the text's extent into this rectangle and draws nothing.
    m_measureRect = RECT{};
    DrawTextW(m_dc, text.c_str(), int(std::min<size_t>(text.size(), 0x7FFFFFFF)), &m_measureRect,
              DT_CALCRECT | DT_NOCLIP);
    width = ClampToUInt16(m_measureRect.right - m_measureRect.left);
    height = ClampToUInt16(m_measureRect.bottom - m_measureRect.top);
}

void FontManagerImpl::ReleaseFonts()
{
    for (auto& [face, heights] : m_fonts)
    {
        for (auto& [height, font] : heights)
        {
            if (font)
            {
                DeleteObject(font);
            }
        }
    }
    m_fonts.clear();
}
