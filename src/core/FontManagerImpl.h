#pragma once
// GDI fonts by face name and height, created once and kept for the life of
// the program, and the measuring of texts. The graphics code selects a cached
// font into the manager's memory device context, measures its text and draws
// it into a texture.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "platform/gdi/Gdi.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

class FontManagerImpl
{
public:
    FontManagerImpl();
    ~FontManagerImpl();
    FontManagerImpl(const FontManagerImpl&) = delete;
    FontManagerImpl& operator=(const FontManagerImpl&) = delete;

    // The cached font of that face (compared exactly, case included) and cell
    // height, created on first request; null when it cannot be created, in
    // which case the next request tries again.
    HFONT GetFont(const WString& faceName, uint16_t height);
    HFONT AddFont(const WString& faceName, uint16_t height);

    // The size in pixels of a text in the font selected into GetDC(); a line
    // break starts a new line. Both 0 without a device context or font.
    void MeasureText(const WString& text, uint16_t& width, uint16_t& height);

    // Deletes every cached font and empties the cache.
    void ReleaseFonts();

    HDC GetDC() const { return m_dc; }

private:
    struct FaceHash
    {
        size_t operator()(const WString& face) const
        {
            return std::hash<std::u16string_view>()(std::u16string_view(face));
        }
    };

    std::unordered_map<WString, std::unordered_map<uint16_t, HFONT>, FaceHash> m_fonts;
    HDC m_dc = nullptr;
    RECT m_measureRect;
};

inline FontManagerImpl& FONTMANAGER()
{
    return Singleton<FontManagerImpl>::Instance();
}
