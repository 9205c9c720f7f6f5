/*
 * Draws and measures text through a D3DX font on a recording device and checks the numbers that
 * come out. The fixture first measures one character to learn the advance and line height, and the
 * tests state their expected positions in those units. Drawn glyphs land in a sprite that stores
 * each source rectangle and position, while the last test reads the device's call log instead to
 * see whether glyphs were rendered again.
 */
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/d3dx9/D3DX9Core.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"
#include "platform/gdi/Gdi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A sprite that keeps what the font hands it.
class GlyphSprite final : public ID3DXSprite
{
public:
    struct Placed
    {
        RECT source;
        float x, y;
    };
    // Grows across draws until a test clears it, so indexes count from the first draw since then.
    std::vector<Placed> placed;

    HRESULT Begin(DWORD) override { return D3D_OK; }
    HRESULT SetTransform(const D3DXMATRIX*) override { return D3D_OK; }
    HRESULT GetTransform(D3DXMATRIX*) override { return D3D_OK; }
    // Copies the rectangle and position by value, so the entries stay valid after the call. Both
    // pointers are dereferenced and must not be null.
    HRESULT Draw(IDirect3DTexture9*, const RECT* source, const D3DXVECTOR3*,
                 const D3DXVECTOR3* position, D3DCOLOR) override
    {
        placed.push_back({*source, position->x, position->y});
        return D3D_OK;
    }
    HRESULT Flush() override { return D3D_OK; }
    HRESULT End() override { return D3D_OK; }
    HRESULT OnLostDevice() override { return D3D_OK; }
    HRESULT OnResetDevice() override { return D3D_OK; }
};

// DejaVu Sans Mono at 16 pixels on a recording device: every glyph has the
// same advance, so positions are whole multiples of it.
class D3DXFontTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_GT(AddFontResourceExW(u"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                                     FR_PRIVATE, nullptr),
                  0)
            << "fonts-dejavu-core is not installed";
        ASSERT_EQ(D3DXCreateFontW(device, -16, 0, 0, 0, FALSE, DEFAULT_CHARSET, 0, 0, FF_MODERN,
                                  u"DejaVu Sans Mono", &font),
                  D3D_OK);
        // With DT_CALCRECT nothing is drawn: the rectangle is grown from empty to fit one
        // character, so its right edge is the advance, and the return value is the line height.
        RECT cell{0, 0, 0, 0};
        lineHeight = font->DrawTextW(nullptr, u"_", 1, &cell, DT_CALCRECT, 0);
        advance = cell.right;
        ASSERT_GT(advance, 0);
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when an assertion in SetUp fails, so the font may never
        // have been created.
        if (font)
        {
            font->Release();
        }
        sprite->Release();
        device->Release();
    }

    RecordingDevice9* device = new RecordingDevice9;
    GlyphSprite* sprite = new GlyphSprite;
    ID3DXFont* font = nullptr;
    LONG advance = 0;
    LONG lineHeight = 0;
};

TEST_F(D3DXFontTest, CreationRefusesWhatCannotBeAFont)
{
    ID3DXFont* other = nullptr;
    EXPECT_EQ(
        D3DXCreateFontW(nullptr, -16, 0, 0, 0, FALSE, 0, 0, 0, 0, u"DejaVu Sans Mono", &other),
        D3DERR_INVALIDCALL);
    // The name has 32 characters, one too many for a 32-character face name field that must also
    // hold the terminator.
    EXPECT_EQ(D3DXCreateFontW(device, -16, 0, 0, 0, FALSE, 0, 0, 0, 0,
                              u"A face name of thirty-two chars!", &other),
              D3DERR_INVALIDCALL);
    EXPECT_EQ(other, nullptr);
}

TEST_F(D3DXFontTest, MeasuringCountsTheWidestLineAndEveryLine)
{
    // Starting away from the origin shows that the size is added to left and top: three advances
    // for "abc", two line heights for the two lines.
    RECT rect{10, 20, 10, 20};
    EXPECT_EQ(font->DrawTextW(nullptr, u"ab\nabc", -1, &rect, DT_CALCRECT, 0), 2 * lineHeight);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.right, 10 + 3 * advance);
    EXPECT_EQ(rect.bottom, 20 + 2 * lineHeight);
}

TEST_F(D3DXFontTest, LinesAreAlignedInTheRectangle)
{
    struct Case
    {
        DWORD format;
        float x, y;
    };
    // Ten advances by three lines divides evenly: two centred letters start at 4 advances and 1
    // line height, right and bottom alignment at 8 advances and 2 line heights.
    const LONG width = 10 * advance;
    const LONG height = 3 * lineHeight;
    for (const Case& c :
         {Case{0, 0.0f, 0.0f},
          Case{DT_CENTER | DT_VCENTER, float((width - 2 * advance) / 2),
               float((height - lineHeight) / 2)},
          Case{DT_RIGHT | DT_BOTTOM, float(width - 2 * advance), float(height - lineHeight)}})
    {
        sprite->placed.clear();
        RECT rect{0, 0, width, height};
        font->DrawTextW(sprite, u"ab", 2, &rect, c.format, 0xFFFFFFFF);
        ASSERT_EQ(sprite->placed.size(), 2u) << c.format;
        EXPECT_FLOAT_EQ(sprite->placed[0].x, c.x) << c.format;
        EXPECT_FLOAT_EQ(sprite->placed[0].y, c.y) << c.format;
        EXPECT_FLOAT_EQ(sprite->placed[1].x, c.x + float(advance)) << c.format;
    }
}

TEST_F(D3DXFontTest, GlyphsAreCutToTheRectangleUnlessNoClip)
{
    // One and a half cells wide: a fits, b starts at one advance and keeps half, c starts at two
    // advances, past the edge.
    RECT rect{0, 0, advance + advance / 2, lineHeight};
    font->DrawTextW(sprite, u"a c", 3, &rect, 0, 0xFFFFFFFF);
    ASSERT_EQ(sprite->placed.size(), 1u) << "the space has no ink, the c lies outside";
    font->DrawTextW(sprite, u"abc", 3, &rect, 0, 0xFFFFFFFF);
    // The sprite was not cleared, so this is the earlier a plus the new a and b; index 2 is the b.
    ASSERT_EQ(sprite->placed.size(), 3u);
    const RECT& cut = sprite->placed[2].source;
    EXPECT_EQ(cut.right - cut.left, advance / 2) << "the b loses its right half";
    // Three more glyphs make six, and index 5 is the c, drawn at full width though it lies wholly
    // outside.
    font->DrawTextW(sprite, u"abc", 3, &rect, DT_NOCLIP, 0xFFFFFFFF);
    ASSERT_EQ(sprite->placed.size(), 6u);
    EXPECT_EQ(sprite->placed[5].source.right - sprite->placed[5].source.left, advance);
}

TEST_F(D3DXFontTest, PreloadedGlyphsFillPagesOnce)
{
    device->GetLog().ClearCalls();
    ASSERT_EQ(font->PreloadCharacters('a', 'z'), D3D_OK);
    // Counts logged device calls; the test only needs it to be above zero.
    const size_t pages = device->GetLog().GetCalls().size();
    EXPECT_GT(pages, 0u) << "the glyphs were written into a page";
    device->GetLog().ClearCalls();
    font->PreloadCharacters('a', 'z');
    RECT rect{0, 0, 0, 0};
    // Each letter of "hello" lies in the preloaded range, so measuring it must leave the log empty
    // too.
    font->DrawTextW(nullptr, u"hello", -1, &rect, DT_CALCRECT, 0);
    EXPECT_TRUE(device->GetLog().GetCalls().empty()) << "known glyphs are not rendered again";
}

} // namespace
