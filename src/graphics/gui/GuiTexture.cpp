#include "graphics/gui/GuiTexture.h"

#include "graphics/gui/SpriteTransform.h"

#include <cmath>

namespace {

// Scale to the screen rectangle, then move to its rounded origin (row vectors).
D3DMATRIX ScaleSpriteAndMove(const GuiRect& screen, int32_t texelWidth, int32_t texelHeight)
{
    D3DMATRIX m = SpriteTransform().matrix;
    // An empty part shows nothing rather than dividing by zero.
    m.m[0][0] = texelWidth > 0 ? float(screen.right - screen.left) / float(texelWidth) : 0.0f;
    m.m[1][1] = texelHeight > 0 ? float(screen.bottom - screen.top) / float(texelHeight) : 0.0f;
    m.m[3][0] = std::round(float(screen.left));
    m.m[3][1] = std::round(float(screen.top));
    return m;
}

} // namespace

void GuiTexture::Release()
{
    if (m_iRefCount > 0 && DropReference() == 0)
    {
        delete this;
    }
}

void GuiTexture::PlaceSprite(SpriteTransform& transform, const GuiRect& screen) const
{
    PlaceSprite(transform, screen, GetWidth(), GetHeight());
}

void GuiTexture::PlaceSprite(SpriteTransform& transform, const GuiRect& screen, int32_t texelWidth,
                             int32_t texelHeight) const
{
    transform.matrix = ScaleSpriteAndMove(screen, texelWidth, texelHeight);
}

void GuiTexture::PlaceRotatedSprite(SpriteTransform& transform, const GuiRect& screen,
                                    float angle) const
{
    const D3DMATRIX placed = ScaleSpriteAndMove(screen, GetWidth(), GetHeight());
    const float halfWidth = float(screen.right - screen.left) * 0.5f;
    const float halfHeight = float(screen.bottom - screen.top) * 0.5f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    D3DMATRIX& m = transform.matrix;
    m = placed;
    // Scale, move the centre to the origin, turn, and move it to the rectangle's centre.
    m.m[0][0] = placed.m[0][0] * c;
    m.m[0][1] = placed.m[0][0] * s;
    m.m[1][0] = -placed.m[1][1] * s;
    m.m[1][1] = placed.m[1][1] * c;
    m.m[3][0] = -halfWidth * c + halfHeight * s + placed.m[3][0] + halfWidth;
    m.m[3][1] = -halfWidth * s - halfHeight * c + placed.m[3][1] + halfHeight;
}
