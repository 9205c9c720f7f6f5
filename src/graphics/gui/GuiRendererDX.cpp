/*
 * Draws GUI text, pictures and lines through three D3DX objects, of which at most one is between
 * its Begin and End at a time. m_eBatchMode records which one; a draw of another kind first closes
 * the open batch, which keeps the output in call order. Initialize must supply the device before
 * anything can be drawn, and a frame's drawing belongs between BeginRender and EndRender. Fonts
 * live in a table that only grows, so an index stays valid for the renderer's lifetime. On a lost
 * device the sprites and the line drawer are released and later made again, while the fonts are
 * kept and notified.
 */
#include "graphics/gui/GuiRendererDX.h"

#include "app/Application.h"
#include "core/ErrorImpl.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiTexture.h"
#include "graphics/gui/SpriteTransform.h"
#include "graphics/textures/DXTextureFactory.h"
#include "platform/d3d9/D3D9.h"
#include "platform/d3dx9/D3DX9Core.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"
#include "platform/gdi/Gdi.h"

#include <algorithm>

namespace {

constexpr char16_t kGuiRendererSource[] = u"Source\\GuiDX\\GuiRendererDX";

RECT GuiRectToRect(const GuiRect& rect)
{
    return RECT{rect.left, rect.top, rect.right, rect.bottom};
}

// Left and top have no case because their DT_ values are zero, the default. No-clip is passed on
// only for drawing, since MeasureText adds DT_NOCLIP itself.
DWORD GuiTextFormat(uint32_t flags, bool drawing)
{
    DWORD format = 0;
    format |= (flags & kAlignBottom) ? DT_BOTTOM : 0;
    format |= (flags & kAlignCenter) ? DT_CENTER : 0;
    format |= (flags & kAlignVCenter) ? DT_VCENTER : 0;
    format |= (flags & kAlignRight) ? DT_RIGHT : 0;
    format |= (drawing && (flags & kAlignNoClip)) ? DT_NOCLIP : 0;
    return format;
}

// Takes the pointer by reference to null it, so a second release does nothing and CreateDrawers
// sees that the object has to be made again.
template <class T> void ReleaseD3DXObject(T*& object)
{
    if (object)
    {
        object->Release();
        object = nullptr;
    }
}

// Null means the code has no text here, and the caller then logs only its general message.
const char16_t* FontFailureReason(HRESULT result)
{
    switch (result)
    {
    case D3DERR_INVALIDCALL:
        return u"Invalid call";
    case D3DXERR_INVALIDDATA:
        return u"Invalid data";
    case E_OUTOFMEMORY:
        return u"Out of memory";
    default:
        return nullptr;
    }
}

} // namespace

GuiRendererDX::~GuiRendererDX()
{
    for (FontEntry& entry : m_kFonts)
    {
        ReleaseD3DXObject(entry.font);
    }
    ReleaseDrawers();
    // The slot is cleared only if it still points here, so another renderer entered in the
    // meantime keeps its place.
    if (GUIGRAPHICS().renderer == this)
    {
        GUIGRAPHICS().renderer = nullptr;
    }
}

bool GuiRendererDX::Initialize(IDirect3DDevice9* device, std::u16string_view face, int32_t size)
{
    m_pkDevice = device;
    if (!m_pkDevice)
    {
        return false;
    }
    // The height must be known before the font is made below, because FindOrCreateFont scales by
    // it. Without an application the earlier value stays, 768 by default.
    if (const Application* application = GetApplication())
    {
        m_iScreenHeight = application->GetHeight();
    }
    m_pkDevice->GetViewport(&m_kSavedViewport);
    SelectFont(FindOrCreateFont(face, size, 0));
    CreateDrawers();
    // The font does not count towards the result: if it could not be made, Initialize can still
    // succeed, and text then draws nothing.
    return m_pkTextSprite && m_pkPictureSprite && m_pkLine;
}

// Makes only what is missing, so it serves both the first setup and the return after a device
// reset.
void GuiRendererDX::CreateDrawers()
{
    if (!m_pkTextSprite)
    {
        D3DXCreateSprite(m_pkDevice, &m_pkTextSprite);
    }
    if (!m_pkPictureSprite)
    {
        D3DXCreateSprite(m_pkDevice, &m_pkPictureSprite);
    }
    if (!m_pkLine)
    {
        D3DXCreateLine(m_pkDevice, &m_pkLine);
    }
}

void GuiRendererDX::ReleaseDrawers()
{
    ReleaseD3DXObject(m_pkPictureSprite);
    ReleaseD3DXObject(m_pkTextSprite);
    ReleaseD3DXObject(m_pkLine);
}

void GuiRendererDX::OnLostDevice()
{
    m_bDeviceLost = true;
    // The open batch is forgotten without an End, because the object it belongs to is released
    // below. Leaving the mode set would make a later EndBatch call End through a null pointer.
    m_eBatchMode = kBatchNone;
    for (FontEntry& entry : m_kFonts)
    {
        if (entry.font)
        {
            entry.font->OnLostDevice();
        }
    }
    ReleaseDrawers();
}

void GuiRendererDX::OnResetDevice()
{
    m_bDeviceLost = false;
    for (FontEntry& entry : m_kFonts)
    {
        if (entry.font)
        {
            entry.font->OnResetDevice();
            // Loads the common letters and digits into the font's textures ahead of use, so that
            // their first drawing does not have to.
            entry.font->PreloadCharacters('a', 'z');
            entry.font->PreloadCharacters('A', 'Z');
            entry.font->PreloadCharacters('0', '9');
        }
    }
    // The line drawer is made again too, so outlines survive a reset.
    if (m_pkDevice)
    {
        CreateDrawers();
    }
}

// The pointers need no null check: a mode is set only after its object was used, and OnLostDevice
// clears the mode before releasing the objects.
void GuiRendererDX::EndBatch()
{
    switch (m_eBatchMode)
    {
    case kBatchText:
        m_pkTextSprite->End();
        break;
    case kBatchPicture:
        m_pkPictureSprite->End();
        break;
    case kBatchLine:
        m_pkLine->End();
        break;
    case kBatchNone:
        break;
    }
    m_eBatchMode = kBatchNone;
}

void GuiRendererDX::BeginRender()
{
    if (m_pkDevice)
    {
        m_pkDevice->SetRenderState(D3DRS_ZENABLE, FALSE);
        m_pkDevice->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    }
    // The mode is reset without an End, so the previous pass must have been closed with EndRender.
    m_eBatchMode = kBatchNone;
}

void GuiRendererDX::EndRender()
{
    EndBatch();
    if (m_pkDevice)
    {
        m_pkDevice->SetRenderState(D3DRS_ZENABLE, TRUE);
        m_pkDevice->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
    }
}

void GuiRendererDX::SetClipRect(int32_t x, int32_t y, int32_t width, int32_t height)
{
    // Sprites may hold their draws back until End. Closing the batch first makes them appear under
    // the old viewport and not the new one.
    EndBatch();
    if (!m_pkDevice)
    {
        return;
    }
    // A rectangle reaching past the top left keeps only its part on the screen.
    const int32_t left = std::max(x, 0);
    const int32_t top = std::max(y, 0);
    D3DVIEWPORT9 viewport;
    viewport.X = DWORD(left);
    viewport.Y = DWORD(top);
    // What was cut off at the left also comes off the width: x = -10 with width 100 gives X = 0
    // and Width = 90. A rectangle wholly off the left or top ends at 0, where a negative value
    // would wrap to a huge DWORD.
    viewport.Width = DWORD(std::max(width - (left - x), 0));
    viewport.Height = DWORD(std::max(height - (top - y), 0));
    viewport.MinZ = 0.0f;
    viewport.MaxZ = 1.0f;
    m_pkDevice->SetViewport(&viewport);
}

void GuiRendererDX::ResetClipRect()
{
    EndBatch();
    if (m_pkDevice)
    {
        m_pkDevice->SetViewport(&m_kSavedViewport);
    }
}

const WString& GuiRendererDX::GetFontName(int32_t index) const
{
    // Static because the function returns a reference, which must outlive the call.
    static const WString noName;
    return index >= 0 && size_t(index) < m_kFonts.size() ? m_kFonts[size_t(index)].face : noName;
}

int32_t GuiRendererDX::GetFontSize(int32_t index) const
{
    return index >= 0 && size_t(index) < m_kFonts.size() ? m_kFonts[size_t(index)].size : 0;
}

int32_t GuiRendererDX::FindOrCreateFont(std::u16string_view face, int32_t size, uint32_t style)
{
    // Only the low byte of the style counts, both in the comparison and in the font made: 0x100
    // finds the same entry as 0.
    const uint8_t styleByte = uint8_t(style);
    for (size_t i = 0; i < m_kFonts.size(); ++i)
    {
        const FontEntry& entry = m_kFonts[i];
        if (entry.face == face && entry.size == size && entry.style == styleByte)
        {
            return int32_t(i);
        }
    }
    FontEntry entry;
    entry.face = face;
    entry.size = size;
    entry.style = styleByte;
    // Sizes are points on a 768-line screen. Size 12 at height 1080 gives 16.875, cut to 16
    // points; at 96 dpi MulDiv then gives 21 pixels.
    const int32_t points = int32_t(float(size) * (1.0f / 768.0f) * float(m_iScreenHeight));
    HDC screen = CreateCompatibleDC(nullptr);
    const int32_t pixels = MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
    DeleteDC(screen);
    // A negative height asks for the character height, a positive one for the cell height, which
    // includes internal leading.
    entry.height = -pixels;
    const HRESULT created =
        m_pkDevice ? D3DXCreateFontW(m_pkDevice, entry.height, 0, 0, 0, styleByte, DEFAULT_CHARSET,
                                     OUT_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_MODERN,
                                     entry.face.c_str(), &entry.font)
                   : D3DERR_INVALIDCALL;
    if (FAILED(created))
    {
        entry.font = nullptr;
        ErrorImpl& log = ERRORLOG().At(kGuiRendererSource, __LINE__);
        log.Error(u"Could not create font");
        if (const char16_t* reason = FontFailureReason(created))
        {
            log.Error(reason);
        }
    }
    if (entry.font)
    {
        entry.font->PreloadCharacters('a', 'z');
        entry.font->PreloadCharacters('A', 'Z');
        entry.font->PreloadCharacters('0', '9');
    }
    // A font that failed is entered too, with a null pointer. The same request then returns this
    // index without another attempt or log entry, and drawing with it does nothing.
    m_kFonts.push_back(std::move(entry));
    return int32_t(m_kFonts.size() - 1);
}

int32_t GuiRendererDX::GetFontHeight(int32_t index) const
{
    return index >= 0 && size_t(index) < m_kFonts.size() ? m_kFonts[size_t(index)].height : 0;
}

bool GuiRendererDX::SelectFont(int32_t index)
{
    if (index < 0 || size_t(index) >= m_kFonts.size())
    {
        return false;
    }
    // The open text batch can go on, because the font is chosen per DrawText call and not per
    // batch.
    m_iCurrentFont = index;
    return true;
}

ID3DXFont* GuiRendererDX::CurrentFont() const
{
    return m_iCurrentFont >= 0 && size_t(m_iCurrentFont) < m_kFonts.size()
               ? m_kFonts[size_t(m_iCurrentFont)].font
               : nullptr;
}

int32_t GuiRendererDX::DrawText(const GuiRect& rect, const NiColorA& color, uint32_t flags,
                                std::u16string_view text)
{
    ID3DXFont* font = CurrentFont();
    if (text.empty() || !m_pkPictureSprite || !m_pkTextSprite || !font)
    {
        return 0;
    }
    if (m_eBatchMode != kBatchText)
    {
        EndBatch();
        // Sorting by texture groups glyphs that share a font texture, which saves texture changes
        // within the batch.
        m_pkTextSprite->Begin(D3DXSPRITE_ALPHABLEND | D3DXSPRITE_SORT_TEXTURE);
        m_eBatchMode = kBatchText;
    }
    RECT area = GuiRectToRect(rect);
    return font->DrawTextW(m_pkTextSprite, text.data(), int(text.size()), &area,
                           GuiTextFormat(flags, true), PackGuiColor(color));
}

void GuiRendererDX::MeasureText(GuiRect& rect, std::u16string_view text, uint32_t flags)
{
    ID3DXFont* font = CurrentFont();
    // Fonts survive a device loss, so a null check alone would not stop measuring then. The
    // caller's rectangle stays as it was.
    if (m_bDeviceLost || !font)
    {
        return;
    }
    RECT area = GuiRectToRect(rect);
    // With DT_CALCRECT the text is only measured and the extent written to the area, so no sprite
    // is needed and the open batch is left alone.
    font->DrawTextW(nullptr, text.data(), int(text.size()), &area,
                    GuiTextFormat(flags, false) | DT_CALCRECT | DT_NOCLIP, 0xFFFFFFFF);
    rect = GuiRect{area.left, area.top, area.right, area.bottom};
}

void GuiRendererDX::DrawImage(const SpriteTransform* transform, GuiTexture* texture,
                              const NiColorA& color, const NiColorA& addColor,
                              const GuiRect* source)
{
    IDirect3DTexture9* deviceTexture = texture ? texture->GetTexture() : nullptr;
    if (!m_pkPictureSprite || !deviceTexture)
    {
        return;
    }
    const D3DCOLOR add = PackGuiColor(addColor);
    // The additive colour is device state shared by the whole batch, so a new value needs a new
    // batch. The multiplying colour goes with each sprite and may change freely.
    if (m_eBatchMode != kBatchPicture || add != m_uiAddColor)
    {
        EndBatch();
        m_pkPictureSprite->Begin(D3DXSPRITE_ALPHABLEND);
        m_eBatchMode = kBatchPicture;
        m_uiAddColor = add;
        // Picture colour = texture x colour + additive colour.
        m_pkDevice->SetRenderState(D3DRS_TEXTUREFACTOR, add);
        m_pkDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MULTIPLYADD);
        m_pkDevice->SetTextureStageState(0, D3DTSS_COLORARG0, D3DTA_TFACTOR);
    }
    // Without a transform the matrix of a default-constructed SpriteTransform is used. It is set
    // for each picture, since the sprite would otherwise keep the previous one.
    const D3DXMATRIX matrix(transform ? transform->matrix : SpriteTransform().matrix);
    m_pkPictureSprite->SetTransform(&matrix);
    const RECT part = source ? GuiRectToRect(*source) : RECT();
    m_pkPictureSprite->Draw(deviceTexture, source ? &part : nullptr, nullptr, nullptr,
                            PackGuiColor(color));
}

bool GuiRendererDX::BeginLineBatch(float width)
{
    if (!m_pkLine)
    {
        return false;
    }
    // The width belongs to the line drawer and not to a single draw, so a change of width ends the
    // batch. A drawer made after a device loss gets its width here as well, because the mode is
    // then kBatchNone.
    if (m_eBatchMode != kBatchLine || width != m_fLineWidth)
    {
        EndBatch();
        m_pkLine->SetWidth(width);
        m_pkLine->Begin();
        m_eBatchMode = kBatchLine;
        m_fLineWidth = width;
    }
    return true;
}

void GuiRendererDX::DrawPolyline(const GuiPoint* points, int32_t count, const NiColorA& color,
                                 float width)
{
    // The count is checked before BeginLineBatch, so a call with fewer than two points leaves the
    // open batch untouched.
    if (!points || count < 2 || !BeginLineBatch(width))
    {
        return;
    }
    // The member buffer keeps its capacity between calls, so repeated polylines seldom allocate.
    m_kPoints.resize(size_t(count));
    for (int32_t i = 0; i < count; ++i)
    {
        m_kPoints[size_t(i)] = D3DXVECTOR2{points[i].x, points[i].y};
    }
    m_pkLine->Draw(m_kPoints.data(), DWORD(count), PackGuiColor(color));
}

void GuiRendererDX::DrawRectOutline(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                    const NiColorA& color, float width)
{
    if (!BeginLineBatch(width))
    {
        return;
    }
    const float left = float(x1);
    const float top = float(y1);
    const float right = float(x2);
    const float bottom = float(y2);
    const D3DXVECTOR2 sides[4][2] = {{{left, top}, {right, top}},
                                     {{right, top}, {right, bottom}},
                                     {{left, bottom}, {right, bottom}},
                                     {{left, top}, {left, bottom}}};
    const D3DCOLOR packed = PackGuiColor(color);
    // Each side is a separate two-point line, but all four share the batch opened above.
    for (const auto& side : sides)
    {
        m_pkLine->Draw(side, 2, packed);
    }
}

GuiRendererDX& GUIRENDERERDX()
{
    // The first call creates the renderer and enters it in the slot; it still has no device until
    // Initialize is called.
    return GuiGraphicsService<GuiRendererDX>(&GuiGraphics::renderer);
}
