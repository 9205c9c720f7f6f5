#pragma once
// The graphics core's GUI renderer, as the GUI sees it: quads, outlines and
// text in fonts of its font table.

#include "core/Strings.h"
#include "engine/main/math/NiColorA.h"
#include "gui/GuiRect.h"
#include "gui/GuiTexture.h"

#include <cstdint>
#include <string_view>

namespace gui {

// Alignment flags of text drawing and measuring.
constexpr uint32_t kAlignBottom = 0x01;
constexpr uint32_t kAlignCenter = 0x02;
constexpr uint32_t kAlignVCenter = 0x04;
constexpr uint32_t kAlignLeft = 0x08;
constexpr uint32_t kAlignRight = 0x10;
constexpr uint32_t kAlignTop = 0x20;
constexpr uint32_t kAlignFit = 0x40;
constexpr uint32_t kAlignNoClip = 0x80;

class GuiRenderer
{
public:
    virtual ~GuiRenderer() = default;
    virtual void BeginGui() = 0;
    virtual void EndGui() = 0;
    // A texture on a quad; a null texel rectangle shows the whole texture.
    virtual void DrawQuad(GuiTexture* texture, QuadHandle quad, const NiColorA& color,
                          const NiColorA& addColor, const GuiRect* texels) = 0;
    virtual void DrawOutline(int32_t left, int32_t top, int32_t right, int32_t bottom,
                             const NiColorA& color, float lineWidth) = 0;
    // The index of the font of that face, size and flag, made when missing.
    virtual int32_t GetFont(std::string_view face, int32_t size, uint32_t flag) = 0;
    // False, and the current font kept, for an index out of range.
    virtual bool SelectFont(int32_t index) = 0;
    virtual void DrawText(const GuiRect& rect, const NiColorA& color, uint32_t flags,
                          std::u16string_view text) = 0;
    // Fits the text into the rectangle's width in the current font and sets the
    // rectangle to the extent the text needs.
    virtual void MeasureText(GuiRect& rect, std::u16string_view text, uint32_t flags) = 0;
    virtual void SetViewport(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
    virtual void RestoreViewport() = 0;
    // Breaks the text in place so that no line is wider than width pixels.
    virtual void WrapText(WString& text, int32_t width, int32_t font) = 0;
};

} // namespace gui
