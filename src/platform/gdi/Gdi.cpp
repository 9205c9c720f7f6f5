#include "platform/gdi/Gdi.h"

#include "platform/win32/Utf.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct HFONT__
{
    FT_Face face = nullptr;
    bool monochrome = false;
    LONG lineHeight = 0;
    std::unordered_map<char32_t, LONG> advances;
};

struct HDC__
{
    HFONT font = nullptr;
    int backgroundMode = OPAQUE;
};

namespace {
constexpr int kDefaultHeight = 16;

struct RegisteredFace
{
    std::u16string family; // lower case A to Z
    std::string path;
    FT_Long index = 0;
    bool bold = false;
    bool italic = false;
};

// FreeType's library and faces are not thread-safe: one lock guards them all.
struct FontSystem
{
    std::mutex lock;
    FT_Library library = nullptr;
    std::vector<RegisteredFace> faces;
    std::set<HFONT> fonts;
    std::set<HDC> dcs;

    ~FontSystem()
    {
        for (HFONT font : fonts)
        {
            FT_Done_Face(font->face);
            delete font;
        }
        for (HDC dc : dcs)
        {
            delete dc;
        }
        if (library)
        {
            FT_Done_FreeType(library);
        }
    }

    bool EnsureLibrary() { return library || FT_Init_FreeType(&library) == 0; }
};

FontSystem& Fonts()
{
    static FontSystem system;
    return system;
}

std::u16string LowerAscii(std::u16string_view text)
{
    std::u16string lower(text);
    for (char16_t& c : lower)
    {
        if (c >= u'A' && c <= u'Z')
        {
            c = char16_t(c - u'A' + u'a');
        }
    }
    return lower;
}

LONG CeilPixels(FT_Pos value)
{
    return LONG((value + 63) >> 6);
}

const RegisteredFace* ChooseFace(const std::vector<RegisteredFace>& faces, std::u16string_view name,
                                 bool bold, bool italic)
{
    const std::u16string wanted = LowerAscii(name);
    const RegisteredFace* best = nullptr;
    int bestScore = -1;
    for (const RegisteredFace& face : faces)
    {
        // A matching family outweighs style; among equals the first registered wins.
        const int score = (face.family == wanted ? 4 : 0) + (face.bold == bold ? 2 : 0) +
                          (face.italic == italic ? 1 : 0);
        if (score > bestScore)
        {
            best = &face;
            bestScore = score;
        }
    }
    return best;
}

LONG Advance(HFONT font, char32_t codePoint)
{
    const auto known = font->advances.find(codePoint);
    if (known != font->advances.end())
    {
        return known->second;
    }
    const FT_Int32 flags =
        FT_LOAD_DEFAULT | (font->monochrome ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    LONG advance = 0;
    if (FT_Load_Char(font->face, codePoint, flags) == 0)
    {
        advance = LONG((font->face->glyph->advance.x + 32) >> 6);
    }
    font->advances.emplace(codePoint, advance);
    return advance;
}

// The next code point of UTF-16 text; an unpaired surrogate stands for itself.
char32_t NextCodePoint(std::u16string_view text, size_t& i)
{
    const char16_t unit = text[i++];
    if (unit >= 0xD800 && unit < 0xDC00 && i < text.size() && text[i] >= 0xDC00 && text[i] < 0xE000)
    {
        const char16_t low = text[i++];
        return 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
    }
    return unit;
}
} // namespace

int AddFontResourceExW(LPCWSTR path, DWORD, void*)
{
    if (!path)
    {
        return 0;
    }
    FontSystem& system = Fonts();
    std::lock_guard<std::mutex> hold(system.lock);
    if (!system.EnsureLibrary())
    {
        return 0;
    }
    const std::string hostPath = platform::Utf16ToUtf8(path);
    FT_Face probe = nullptr;
    if (FT_New_Face(system.library, hostPath.c_str(), 0, &probe) != 0)
    {
        return 0;
    }
    const FT_Long count = probe->num_faces;
    FT_Done_Face(probe);
    int added = 0;
    for (FT_Long index = 0; index < count; ++index)
    {
        FT_Face face = nullptr;
        if (FT_New_Face(system.library, hostPath.c_str(), index, &face) != 0)
        {
            continue;
        }
        if (face->family_name)
        {
            RegisteredFace entry;
            entry.family = LowerAscii(platform::Utf8ToUtf16(face->family_name));
            entry.path = hostPath;
            entry.index = index;
            entry.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
            entry.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
            system.faces.push_back(std::move(entry));
            ++added;
        }
        FT_Done_Face(face);
    }
    return added;
}

HFONT CreateFontW(int height, int, int, int, int weight, DWORD italic, DWORD, DWORD, DWORD, DWORD,
                  DWORD, DWORD quality, DWORD, LPCWSTR faceName)
{
    FontSystem& system = Fonts();
    std::lock_guard<std::mutex> hold(system.lock);
    const RegisteredFace* chosen =
        ChooseFace(system.faces, faceName ? std::u16string_view(faceName) : std::u16string_view(),
                   weight >= 600, italic != 0);
    if (!chosen || !system.EnsureLibrary())
    {
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(system.library, chosen->path.c_str(), chosen->index, &face) != 0)
    {
        return nullptr;
    }
    FT_Size_RequestRec request{};
    request.type = height > 0 ? FT_SIZE_REQUEST_TYPE_CELL : FT_SIZE_REQUEST_TYPE_NOMINAL;
    const long pixels = height == 0 ? kDefaultHeight : (height > 0 ? height : -long(height));
    request.height = FT_Long(pixels) * 64;
    if (FT_Request_Size(face, &request) != 0)
    {
        FT_Done_Face(face);
        return nullptr;
    }
    auto font = std::make_unique<HFONT__>();
    font->face = face;
    font->monochrome = quality == NONANTIALIASED_QUALITY;
    font->lineHeight =
        CeilPixels(face->size->metrics.ascender) + CeilPixels(-face->size->metrics.descender);
    HFONT handle = font.release();
    system.fonts.insert(handle);
    return handle;
}

BOOL DeleteObject(HGDIOBJ object)
{
    FontSystem& system = Fonts();
    std::lock_guard<std::mutex> hold(system.lock);
    const auto found = system.fonts.find(static_cast<HFONT>(object));
    if (found == system.fonts.end())
    {
        return FALSE;
    }
    HFONT font = *found;
    system.fonts.erase(found);
    for (HDC dc : system.dcs)
    {
        if (dc->font == font)
        {
            dc->font = nullptr;
        }
    }
    FT_Done_Face(font->face);
    delete font;
    return TRUE;
}

HDC CreateCompatibleDC(HDC)
{
    FontSystem& system = Fonts();
    std::lock_guard<std::mutex> hold(system.lock);
    HDC dc = std::make_unique<HDC__>().release();
    system.dcs.insert(dc);
    return dc;
}

BOOL DeleteDC(HDC dc)
{
    FontSystem& system = Fonts();
    std::lock_guard<std::mutex> hold(system.lock);
    if (system.dcs.erase(dc) == 0)
    {
        return FALSE;
    }
    delete dc;
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    FontSystem& system = Fonts();
    std::lock_guard<std::mutex> hold(system.lock);
    const auto font = system.fonts.find(static_cast<HFONT>(object));
    if (!system.dcs.count(dc) || font == system.fonts.end())
    {
        return nullptr;
    }
    HFONT previous = dc->font;
    dc->font = *font;
    return previous;
}

int SetBkMode(HDC dc, int mode)
{
    FontSystem& system = Fonts();
    std::lock_guard<std::mutex> hold(system.lock);
    if (!system.dcs.count(dc) || (mode != TRANSPARENT && mode != OPAQUE))
    {
        return 0;
    }
    const int previous = dc->backgroundMode;
    dc->backgroundMode = mode;
    return previous;
}

int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format)
{
    FontSystem& system = Fonts();
    std::lock_guard<std::mutex> hold(system.lock);
    if (!text || !rect || !system.dcs.count(dc) || !dc->font || !(format & DT_CALCRECT))
    {
        return 0;
    }
    const std::u16string_view all =
        count < 0 ? std::u16string_view(text) : std::u16string_view(text, size_t(count));
    if (all.empty())
    {
        rect->right = rect->left;
        rect->bottom = rect->top;
        return 0;
    }
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    LONG widest = 0;
    LONG line = 0;
    LONG lines = 1;
    for (size_t i = 0; i < all.size();)
    {
        const char32_t c = NextCodePoint(all, i);
        if (!singleLine && (c == u'\n' || c == u'\r'))
        {
            if (c == u'\r' && i < all.size() && all[i] == u'\n')
            {
                ++i;
            }
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        line += Advance(dc->font, c);
    }
    widest = std::max(widest, line);
    const LONG height = lines * dc->font->lineHeight;
    rect->right = rect->left + widest;
    rect->bottom = rect->top + height;
    return int(height);
}
