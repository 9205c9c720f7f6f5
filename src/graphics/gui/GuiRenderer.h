#pragma once
// The GUI renderer interface through which the GUI toolkit draws: text in the
// fonts of a font table, pictures on sprite transforms, polylines and
// rectangle outlines, all clipped to a rectangle. `GuiRendererDX` draws it with
// Direct3D; the process-wide pointer is GUIGRAPHICS().renderer.

#include "core/Strings.h"
#include "engine/main/math/NiColorA.h"
#include "graphics/gui/GuiRect.h"

#include <cstdint>
#include <string_view>

class GuiTexture;
struct SpriteTransform;

// The toolkit's alignment flags of text drawing and measuring.
constexpr uint32_t kAlignBottom = 0x01;
constexpr uint32_t kAlignCenter = 0x02;
constexpr uint32_t kAlignVCenter = 0x04;
constexpr uint32_t kAlignLeft = 0x08;
constexpr uint32_t kAlignRight = 0x10;
constexpr uint32_t kAlignTop = 0x20;
constexpr uint32_t kAlignFit = 0x40;
constexpr uint32_t kAlignNoClip = 0x80;

struct GuiPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

class GuiRenderer
{
public:
    virtual ~GuiRenderer() = default;
    // Depth test and depth writes off for the GUI's drawing, and back on.
    virtual void BeginRender() = 0;
    virtual void EndRender() = 0;
    // Ends the open batch and limits drawing to the rectangle, or to the full view again.
    virtual void SetClipRect(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
    virtual void ResetClipRect() = 0;
    // Empty and 0 for an index out of range.
    virtual const WString& GetFontName(int32_t index) const = 0;
    virtual int32_t GetFontSize(int32_t index) const = 0;
    // The index of the font of that face, size and style, made when missing.
    virtual int32_t FindOrCreateFont(std::u16string_view face, int32_t size, uint32_t style) = 0;
    // False, and the current font kept, for an index out of range.
    virtual bool SelectFont(int32_t index) = 0;
    virtual int32_t GetCurrentFont() const = 0;
    // The height of the drawn text.
    virtual int32_t DrawText(const GuiRect& rect, const NiColorA& color, uint32_t flags,
                             std::u16string_view text) = 0;
    // Sets the rectangle to the extent the text needs in the current font.
    virtual void MeasureText(GuiRect& rect, std::u16string_view text, uint32_t flags) = 0;
    // A texture placed by the transform; a null source rectangle shows the whole texture.
    virtual void DrawImage(const SpriteTransform* transform, GuiTexture* texture,
                           const NiColorA& color, const NiColorA& addColor,
                           const GuiRect* source) = 0;
    virtual void DrawPolyline(const GuiPoint* points, int32_t count, const NiColorA& color,
                              float width) = 0;
    virtual void DrawRectOutline(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                 const NiColorA& color, float width) = 0;
};
