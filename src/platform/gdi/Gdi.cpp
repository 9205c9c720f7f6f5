/*
 * Provides GDI's text calls on top of FreeType. AddFontResourceExW records the faces in a file,
 * CreateFontW opens the closest recorded face at a size, SelectObject puts it into a context, and
 * DrawTextW measures with it or draws into the context's 32-bit pixels. One shared FontSystem
 * holds the recorded faces and the live handles, and a handle counts as valid only while it is in
 * those sets. Helpers that load glyphs expect the caller to hold the lock, which is not recursive
 * and so must be taken once per call.
 */
#include "platform/gdi/Gdi.h"

#include "platform/gdi/GdiBrush.h"

#include "platform/win32/FileSystem.h"
#include "platform/win32/Utf.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

struct HFONT__
{
    FT_Face face = nullptr;
    bool monochrome = false;
    LONG lineHeight = 0;
    // Whole-pixel advances by code point. They stay valid for the font's life because its size and
    // rendering mode are fixed at creation.
    std::unordered_map<char32_t, LONG> advances;
};

struct HDC__
{
    HFONT font = nullptr;
    int backgroundMode = OPAQUE;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF backgroundColor = RGB(255, 255, 255);
    // The 32-bit pixels drawn into, when the context has any.
    uint8_t* bits = nullptr;
    // Bytes from one row to the next, which may be more than width times 4.
    size_t pitch = 0;
    LONG width = 0;
    LONG height = 0;
};

namespace {
constexpr int kDefaultHeight = 16;

struct RegisteredFace
{
    std::u16string family; // lower case A to Z
    // The file is not kept open: CreateFontW opens it again from this path and index, so it must
    // stay in place.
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
    // Handles are looked up here before they are dereferenced, so a deleted or foreign one is
    // refused instead of read.
    std::set<HFONT> fonts;
    std::set<HDC> dcs;

    ~FontSystem()
    {
        // Faces belong to the library, so they are closed before it is shut down.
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
    // FreeType measures in 64ths of a pixel. This rounds up: 64 gives 1 and 65 gives 2.
    return LONG((value + 63) >> 6);
}

const RegisteredFace* ChooseFace(const std::vector<RegisteredFace>& faces, std::u16string_view name,
                                 bool bold, bool italic)
{
    const std::u16string wanted = LowerAscii(name);
    const RegisteredFace* best = nullptr;
    // Starts below the lowest score of 0, so any registered face beats none; null comes back only
    // from an empty list. A family match with the wrong style scores 4, ahead of the right style
    // in another family with 3.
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
    // The hinting target matches the one DrawLines uses, so measured and drawn widths agree.
    const FT_Int32 flags =
        FT_LOAD_DEFAULT | (font->monochrome ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    LONG advance = 0;
    if (FT_Load_Char(font->face, codePoint, flags) == 0)
    {
        // Rounds to the nearest pixel: 95 64ths give 1, 96 give 2.
        advance = LONG((font->face->glyph->advance.x + 32) >> 6);
    }
    // A glyph that fails to load is remembered with advance 0, so it isn't tried again.
    font->advances.emplace(codePoint, advance);
    return advance;
}

// The next code point of UTF-16 text; an unpaired surrogate stands for itself.
char32_t NextCodePoint(std::u16string_view text, size_t& i)
{
    // The caller must pass an index inside the text; it moves on by one unit, or by two for a
    // surrogate pair.
    const char16_t unit = text[i++];
    if (unit >= 0xD800 && unit < 0xDC00 && i < text.size() && text[i] >= 0xDC00 && text[i] < 0xE000)
    {
        const char16_t low = text[i++];
        // For the pair D83D DE00 this adds 0xF400 and 0x200 to 0x10000, giving 0x1F600.
        return 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
    }
    return unit;
}

// Sets one setting of a live context under the lock: the setting's former value, or invalid
// for a context that does not exist.
template <typename T>
T ExchangeDcValue(HDC dc, T HDC__::*setting, std::type_identity_t<T> value,
                  std::type_identity_t<T> invalid)
{
    FontSystem& system = Fonts();
    std::lock_guard<std::mutex> hold(system.lock);
    if (!system.dcs.count(dc))
    {
        return invalid;
    }
    return std::exchange(dc->*setting, value);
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
    // The program names its files with "\" between levels, as the data folders do.
    const std::string hostPath = platform::ToHostPath(path);
    FT_Face probe = nullptr;
    // Face 0 is opened first only to learn how many faces the file holds, as a collection can have
    // several.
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
            // One unreadable face doesn't stop the rest; the result counts only the faces
            // recorded.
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
    // A positive height is the whole cell, ascent plus descent, while a negative one is the em
    // size, as in GDI. Zero falls to the em size with the default height.
    request.type = height > 0 ? FT_SIZE_REQUEST_TYPE_CELL : FT_SIZE_REQUEST_TYPE_NOMINAL;
    const long pixels = height == 0 ? kDefaultHeight : (height > 0 ? height : -long(height));
    // Sizes are in 64ths of a pixel, so a height of -16 asks for 1024.
    request.height = FT_Long(pixels) * 64;
    if (FT_Request_Size(face, &request) != 0)
    {
        FT_Done_Face(face);
        return nullptr;
    }
    auto font = std::make_unique<HFONT__>();
    font->face = face;
    font->monochrome = quality == NONANTIALIASED_QUALITY;
    // The descender is negative below the baseline, so it is negated first. Both parts round up
    // separately, and DrawLines rounds the ascender the same way to place the baseline.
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
        // Whatever is not a live font is passed on to the paint objects.
        return platform::DeletePaintObject(object) ? TRUE : FALSE;
    }
    HFONT font = *found;
    system.fonts.erase(found);
    // Contexts that still have the font selected lose it before it is freed, so DrawTextW returns
    // 0 for them instead of using a closed face.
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
    // Has no pixels yet, so DrawTextW can measure with it but not draw.
    HDC dc = std::make_unique<HDC__>().release();
    system.dcs.insert(dc);
    return dc;
}

int GetDeviceCaps(HDC dc, int index)
{
    FontSystem& system = Fonts();
    std::lock_guard<std::mutex> hold(system.lock);
    if (!system.dcs.count(dc))
    {
        return 0;
    }
    // At 96 pixels an inch, the usual MulDiv(12, 96, 72) turns 12 points into 16 pixels.
    return index == LOGPIXELSX || index == LOGPIXELSY ? 96 : 0;
}

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
    {
        return -1;
    }
    const int64_t product = int64_t(number) * numerator;
    // Adding half the divisor rounds to nearest, halves away from zero: 7 * 1 / 2 is (7 + 1) / 2 =
    // 4, and -7 gives -4. Working on magnitudes keeps both signs symmetrical, and 64 bits hold the
    // full product.
    const int64_t magnitude = (std::llabs(product) + std::llabs(int64_t(denominator)) / 2) /
                              std::llabs(int64_t(denominator));
    const int64_t result = (product < 0) != (denominator < 0) ? -magnitude : magnitude;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
    {
        return -1;
    }
    return int(result);
}

BOOL DeleteDC(HDC dc)
{
    FontSystem& system = Fonts();
    std::lock_guard<std::mutex> hold(system.lock);
    if (system.dcs.erase(dc) == 0)
    {
        return FALSE;
    }
    // Frees the context alone; the selected font and the pixels belong to others.
    delete dc;
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    FontSystem& system = Fonts();
    std::lock_guard<std::mutex> hold(system.lock);
    const auto font = system.fonts.find(static_cast<HFONT>(object));
    // Only fonts can be selected. Null also comes back from the first successful selection, when
    // there was no earlier font.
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
    if (mode != TRANSPARENT && mode != OPAQUE)
    {
        return 0;
    }
    return ExchangeDcValue(dc, &HDC__::backgroundMode, mode, 0);
}

namespace {
// The lines of a text: where each starts and ends, line breaks left out.
std::vector<std::u16string_view> SplitLines(std::u16string_view all, bool singleLine)
{
    std::vector<std::u16string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < all.size(); ++i)
    {
        // In single-line mode break characters stay in the text as ordinary characters.
        if (singleLine || (all[i] != u'\n' && all[i] != u'\r'))
        {
            continue;
        }
        lines.push_back(all.substr(start, i - start));
        if (all[i] == u'\r' && i + 1 < all.size() && all[i + 1] == u'\n')
        {
            // Skips the second half of "\r\n", so the pair makes one break.
            ++i;
        }
        start = i + 1;
    }
    // The rest is added even when empty: "a\n" gives "a" and an empty line, which counts towards
    // the height. The views point into the caller's text and must not outlive it.
    lines.push_back(all.substr(start));
    return lines;
}

LONG LineWidth(HFONT font, std::u16string_view line)
{
    LONG width = 0;
    for (size_t i = 0; i < line.size();)
    {
        width += Advance(font, NextCodePoint(line, i));
    }
    return width;
}

// Draws into a context's pixels, cut to a clip rectangle inside them.
class PixelPainter
{
public:
    // Cutting the clip to the surface here is what keeps every write within the pixels. A
    // rectangle wholly outside leaves an empty clip, and nothing is drawn.
    PixelPainter(HDC dc, const RECT& clip)
        : m_dc(dc), m_clip{std::max(clip.left, LONG(0)), std::max(clip.top, LONG(0)),
                           std::min(clip.right, dc->width), std::min(clip.bottom, dc->height)}
    {
    }

    void Fill(LONG left, LONG top, LONG right, LONG bottom, COLORREF color)
    {
        for (LONG y = std::max(top, m_clip.top); y < std::min(bottom, m_clip.bottom); ++y)
        {
            for (LONG x = std::max(left, m_clip.left); x < std::min(right, m_clip.right); ++x)
            {
                Blend(x, y, color, 255);
            }
        }
    }

    // The rendered glyph with its top left at (x, y).
    void Glyph(const FT_Bitmap& bitmap, LONG x, LONG y, COLORREF color)
    {
        for (LONG row = 0; row < LONG(bitmap.rows); ++row)
        {
            const uint8_t* line = bitmap.buffer + row * bitmap.pitch;
            for (LONG column = 0; column < LONG(bitmap.width); ++column)
            {
                // Monochrome bitmaps pack eight pixels a byte, highest bit first: column 10 is
                // byte 1, shifted right by 5. Other glyphs are read as one coverage byte per
                // pixel.
                const uint8_t coverage =
                    bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                        ? ((line[column / 8] >> (7 - column % 8)) & 1 ? 255 : 0)
                        : line[column];
                if (coverage && Inside(x + column, y + row))
                {
                    Blend(x + column, y + row, color, coverage);
                }
            }
        }
    }

private:
    bool Inside(LONG x, LONG y) const
    {
        return x >= m_clip.left && x < m_clip.right && y >= m_clip.top && y < m_clip.bottom;
    }
    // Bytes blue, green, red; the fourth byte is left as GDI leaves it, 0.
    void Blend(LONG x, LONG y, COLORREF color, uint32_t coverage)
    {
        // Does no bounds check, so callers must pass a point inside the clip.
        uint8_t* pixel = m_dc->bits + size_t(y) * m_dc->pitch + size_t(x) * 4;
        // A COLORREF has red in its lowest byte, so RGB(255, 128, 0) becomes 0, 128, 255 here.
        const uint8_t channels[3] = {uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color)};
        for (int c = 0; c < 3; ++c)
        {
            // Mixes by coverage with rounding: white at 128 over black gives 128, and full
            // coverage gives exactly the text colour.
            pixel[c] = uint8_t((channels[c] * coverage + pixel[c] * (255 - coverage) + 127) / 255);
        }
        pixel[3] = 0;
    }

    HDC m_dc;
    RECT m_clip;
};

void DrawLines(HDC dc, const std::vector<std::u16string_view>& lines, const RECT& rect, UINT format)
{
    HFONT font = dc->font;
    const RECT clip = (format & DT_NOCLIP) ? RECT{LONG(0), LONG(0), dc->width, dc->height} : rect;
    PixelPainter painter(dc, clip);
    const LONG ascender = CeilPixels(font->face->size->metrics.ascender);
    const FT_Int32 flags =
        FT_LOAD_RENDER | (font->monochrome ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    LONG top = rect.top;
    for (std::u16string_view line : lines)
    {
        LONG pen = rect.left;
        // The background goes down before the line's glyphs, or it would cover them. It spans the
        // line's own width, not the whole rectangle.
        if (dc->backgroundMode == OPAQUE)
        {
            painter.Fill(pen, top, pen + LineWidth(font, line), top + font->lineHeight,
                         dc->backgroundColor);
        }
        for (size_t i = 0; i < line.size();)
        {
            const char32_t c = NextCodePoint(line, i);
            if (FT_Load_Char(font->face, c, flags) == 0)
            {
                const FT_GlyphSlot glyph = font->face->glyph;
                // The bitmap offsets are measured from the pen and the baseline, with bitmap_top
                // counted upwards, hence the subtraction.
                painter.Glyph(glyph->bitmap, pen + glyph->bitmap_left,
                              top + ascender - glyph->bitmap_top, dc->textColor);
            }
            // Comes after the painting, because an advance not yet known loads into the face's
            // single glyph slot and would replace the rendered bitmap.
            pen += Advance(font, c);
        }
        top += font->lineHeight;
    }
}
} // namespace

HDC CreateSurfaceDC(void* bits, int pitch, UINT width, UINT height)
{
    // Four bytes a pixel must fit in a row: a width of 100 needs a pitch of at least 400. The
    // pixels stay the caller's and must outlive any drawing through the context.
    if (!bits || pitch < 0 || size_t(pitch) < size_t(width) * 4)
    {
        return nullptr;
    }
    HDC dc = CreateCompatibleDC(nullptr);
    dc->bits = static_cast<uint8_t*>(bits);
    dc->pitch = size_t(pitch);
    dc->width = LONG(width);
    dc->height = LONG(height);
    return dc;
}

COLORREF SetTextColor(HDC dc, COLORREF color)
{
    return ExchangeDcValue(dc, &HDC__::textColor, color, CLR_INVALID);
}

COLORREF SetBkColor(HDC dc, COLORREF color)
{
    return ExchangeDcValue(dc, &HDC__::backgroundColor, color, CLR_INVALID);
}

int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format)
{
    FontSystem& system = Fonts();
    std::lock_guard<std::mutex> hold(system.lock);
    const bool measure = (format & DT_CALCRECT) != 0;
    // The handle is checked before its fields are read. Pixels are needed only for drawing, so a
    // plain compatible context can still measure.
    if (!text || !rect || !system.dcs.count(dc) || !dc->font || (!measure && !dc->bits))
    {
        return 0;
    }
    const std::u16string_view all =
        count < 0 ? std::u16string_view(text) : std::u16string_view(text, size_t(count));
    if (all.empty())
    {
        if (measure)
        {
            rect->right = rect->left;
            rect->bottom = rect->top;
        }
        return 0;
    }
    const std::vector<std::u16string_view> lines = SplitLines(all, (format & DT_SINGLELINE) != 0);
    const LONG height = LONG(lines.size()) * dc->font->lineHeight;
    if (!measure)
    {
        DrawLines(dc, lines, *rect, format);
        // The full height is returned even when clipping cut some of the text.
        return int(height);
    }
    LONG widest = 0;
    for (std::u16string_view line : lines)
    {
        widest = std::max(widest, LineWidth(dc->font, line));
    }
    // Measuring keeps the left and top edges and moves the others: two lines of height 16, the
    // wider 50, from (10, 10) end at right 60 and bottom 42.
    rect->right = rect->left + widest;
    rect->bottom = rect->top + height;
    return int(height);
}
