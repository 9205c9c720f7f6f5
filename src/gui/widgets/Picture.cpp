/*
 * Maps a rectangle of texels onto the widget's pixel rectangle, for drawing and for hit tests. The
 * setters change the texture or the texel rectangle, and RefreshLayout carries the result into the
 * sprite quad that Draw hands to the renderer. A null texel rectangle means the whole texture. One
 * flag tells whether the picture owes the texture manager a release, so code that replaces the
 * texture has to go through DropTextureReference first.
 */
#include "gui/widgets/Picture.h"

#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiRenderer.h"
#include "graphics/gui/GuiTexture.h"
#include "graphics/gui/SpriteTransformPool.h"
#include "graphics/textures/TextureManager.h"
#include "gui/GuiKinds.h"
#include "gui/Manager.h"

#include <cstdlib>

namespace gui {
namespace {

int32_t Fraction(int32_t extent, float fraction)
{
    return static_cast<int32_t>(static_cast<float>(extent) * fraction + 0.5f);
}

} // namespace

Picture::Picture() : Picture(KindOf(WidgetKind::Picture), nullptr) {}

Picture::Picture(Container* parent) : Picture(KindOf(WidgetKind::Picture), parent) {}

Picture::Picture(int32_t kind, Container* parent) : Component(kind, parent) {}

Picture::~Picture()
{
    DropTextureReference();
    Manager* manager = Manager::Find();
    // The picture's own member rectangle did not come from the pool and must not be handed to it.
    if (manager && m_uvRect != &m_ownUVRect)
    {
        manager->GetRectPool().Free(m_uvRect);
    }
}

GuiRect* Picture::TakeUVRect()
{
    Manager* manager = Manager::Find();
    return manager ? manager->GetRectPool().Allocate() : &m_ownUVRect;
}

Picture* Picture::CreateFromRecord(const Picture& source)
{
    auto* copy = new Picture();
    copy->m_texture = source.m_texture;
    // The copy will release its texture by itself later, so it needs a reference of its own;
    // without one the shared texture would be released once too often.
    if (source.m_holdsTextureReference)
    {
        copy->m_texture->AddRef();
        copy->m_holdsTextureReference = true;
    }
    const GuiRect rect = source.m_uvRect ? *source.m_uvRect : GuiRect();
    copy->EnsureUVRect() = rect;
    copy->CopyRect(&source, true);
    copy->m_alphaHitTest = source.m_alphaHitTest;
    return copy;
}

// The whole-texture default is filled in only when the rectangle is first created; an existing
// rectangle is kept, even after a change of texture.
GuiRect& Picture::EnsureUVRect()
{
    if (!m_uvRect)
    {
        m_uvRect = TakeUVRect();
        if (m_texture)
        {
            *m_uvRect = {0, 0, m_texture->GetWidth(), m_texture->GetHeight()};
        }
    }
    return *m_uvRect;
}

void Picture::SetTexture(std::u16string_view name, float offsetX, float offsetY, float scaleX,
                         float scaleY)
{
    // The old reference must go before m_texture is overwritten, because the release needs the old
    // pointer.
    DropTextureReference();
    TextureManager* textures = GUIGRAPHICS().textures;
    m_texture = textures ? textures->FindOrLoadTexture(name) : nullptr;
    m_holdsTextureReference = m_texture != nullptr;
    if (m_texture)
    {
        SetQuadPosition(offsetX, offsetY);
        // The refresh is held back here, since RefreshLayout runs once below, also when the lookup
        // failed.
        SetQuadSize(scaleX, scaleY, false);
    }
    RefreshLayout();
}

void Picture::SetTexture(GuiTexture* texture, float scaleX, float scaleY)
{
    SetTextureMember(texture);
    if (m_texture)
    {
        SetQuadPosition(0.0f, 0.0f);
        SetQuadSize(scaleX, scaleY, false);
    }
    RefreshLayout();
}

void Picture::AdoptTexture(GuiTexture* texture, float scaleX, float scaleY)
{
    SetTexture(texture, scaleX, scaleY);
    // Set only after SetTexture, which drops the previous texture's reference and leaves the flag
    // cleared. Setting it earlier would mark the wrong texture as held.
    m_holdsTextureReference = texture != nullptr;
}

void Picture::SetTextureMember(GuiTexture* texture)
{
    DropTextureReference();
    m_texture = texture;
}

void Picture::DropTextureReference()
{
    if (!m_holdsTextureReference)
    {
        return;
    }
    // Clearing the flag makes a repeated call do nothing. m_texture itself keeps its value, so
    // callers that live on must replace it.
    m_holdsTextureReference = false;
    // Without a manager its textures are gone already.
    if (TextureManager* textures = GUIGRAPHICS().textures)
    {
        textures->ReleaseTexture(m_texture);
    }
}

// Moves only the left and top edges and does not refresh the layout; the caller has to do that for
// the quad to follow.
void Picture::SetQuadPosition(float fx, float fy)
{
    if (!m_texture)
    {
        return;
    }
    GuiRect& rect = EnsureUVRect();
    rect.left = Fraction(m_texture->GetWidth(), fx);
    rect.top = Fraction(m_texture->GetHeight(), fy);
}

// The fractions place the right and bottom edges, measured from the texture's origin, and are not
// a width and height. On a texture 64 wide, a position of 0.25 and a size of 0.75 give texels 16
// to 48, so 32 are shown.
void Picture::SetQuadSize(float fx, float fy, bool refresh)
{
    if (!m_texture)
    {
        return;
    }
    GuiRect& rect = EnsureUVRect();
    rect.right = Fraction(m_texture->GetWidth(), fx);
    rect.bottom = Fraction(m_texture->GetHeight(), fy);
    m_uvScaleX = fx;
    m_uvScaleY = fy;
    if (refresh)
    {
        RefreshLayout();
    }
}

void Picture::SetUVRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // Taken from the pool before the texture is known: no whole-texture default.
    if (!m_uvRect)
    {
        m_uvRect = TakeUVRect();
    }
    *m_uvRect = {left, top, right, bottom};
    RefreshLayout();
}

// Converts the point to a fraction of the pixel rectangle and then to a texel. For a picture at x
// 100 that is 50 wide and shows texels 16 to 48, x 125 is halfway and lands on texel 32. Without a
// texture the whole rectangle counts as opaque.
bool Picture::IsOpaqueAt(int32_t x, int32_t y) const
{
    if (!m_texture)
    {
        return true;
    }
    // An empty rectangle has nothing to hit, and the divisions below need a size other than zero.
    if (m_pixelWidth == 0 || m_pixelHeight == 0)
    {
        return false;
    }
    const float rx = static_cast<float>(x - m_pixelX) / static_cast<float>(m_pixelWidth);
    const float ry = static_cast<float>(y - m_pixelY) / static_cast<float>(m_pixelHeight);
    int32_t tx = 0;
    int32_t ty = 0;
    if (m_uvRect)
    {
        tx = m_uvRect->left +
             static_cast<int32_t>(static_cast<float>(m_uvRect->right - m_uvRect->left) * rx);
        ty = m_uvRect->top +
             static_cast<int32_t>(static_cast<float>(m_uvRect->bottom - m_uvRect->top) * ry);
    }
    else
    {
        tx = static_cast<int32_t>(static_cast<float>(m_texture->GetWidth()) * rx);
        ty = static_cast<int32_t>(static_cast<float>(m_texture->GetHeight()) * ry);
    }
    // Offsets and scales of a layout can point past the texture: nothing is there to hit.
    if (tx < 0 || ty < 0 || tx >= m_texture->GetWidth() || ty >= m_texture->GetHeight())
    {
        return false;
    }
    return m_texture->IsOpaqueAt(tx, ty);
}

Component* Picture::HitTest(int32_t x, int32_t y)
{
    if (!Component::HitTest(x, y))
    {
        return nullptr;
    }
    // The texel is asked for only after the plain rectangle test has passed, and only if alpha
    // testing is on.
    return !m_alphaHitTest || IsOpaqueAt(x, y) ? this : nullptr;
}

// A picture also answers a search for animations, so callers asking for that kind must expect
// plain pictures in the list.
void Picture::CollectByKind(std::vector<Component*>& list, int32_t kind)
{
    if (kind == GetKind() || kind == KindOf(WidgetKind::Animation))
    {
        list.push_back(this);
    }
}

void Picture::GetScreenCorrection(int32_t& dx, int32_t& dy) const
{
    GetOwnScreenCorrection(dx, dy);
}

void Picture::RefreshLayout()
{
    // A picture whose texture is missing still keeps its place: it draws nothing, but
    // a rect left behind would take the presses meant for the widgets around it.
    Component::RefreshLayout();
    SpriteTransformPool* transforms = m_texture ? GUIGRAPHICS().transforms : nullptr;
    if (!transforms)
    {
        return;
    }
    // The quad is allocated at the first refresh that has a texture and reused by later ones.
    if (!m_quad)
    {
        m_quad = transforms->Allocate();
    }
    const GuiRect screen{m_pixelX, m_pixelY, m_pixelX + m_pixelWidth, m_pixelY + m_pixelHeight};
    if (m_uvRect)
    {
        m_texture->PlaceSprite(*m_quad, screen, m_uvRect->right - m_uvRect->left,
                               m_uvRect->bottom - m_uvRect->top);
    }
    else
    {
        m_texture->PlaceSprite(*m_quad, screen);
    }
}

void Picture::DrawTexture(GuiTexture* texture) const
{
    if (GuiRenderer* renderer = GUIGRAPHICS().renderer)
    {
        renderer->DrawImage(m_quad, texture, m_effectiveColor, m_effectiveAddColor, m_uvRect);
    }
}

void Picture::Draw()
{
    if (m_visible && m_texture)
    {
        DrawTexture(m_texture);
    }
}

} // namespace gui
