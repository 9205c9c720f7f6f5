#pragma once
// A widget that shows a texture, or a rectangle of texels cut out of one,
// stretched over its pixel rectangle. Hit tests can ask the texture whether
// the texel under the point is opaque.

#include "graphics/gui/GuiRect.h"
#include "graphics/gui/GuiTexture.h"
#include "gui/Component.h"

#include <string_view>

namespace gui {

class Picture : public Component
{
public:
    Picture();
    explicit Picture(Container* parent);
    ~Picture() override;

    // A parentless copy that shares the source's texture (and holds its own
    // reference of one the source looked up by name); the caller owns it.
    static Picture* CreateFromRecord(const Picture& source);

    // Looks the texture up by name; the picture holds the reference it gets
    // and gives it back when it is retextured or dies.
    void SetTexture(std::u16string_view name, float offsetX, float offsetY, float scaleX,
                    float scaleY);
    // Shows a texture its caller keeps: the picture holds no reference of it.
    void SetTexture(GuiTexture* texture, float scaleX, float scaleY);
    // Shows a texture of the texture manager and takes over the caller's
    // reference of it, which it gives back as the named form does.
    void AdoptTexture(GuiTexture* texture, float scaleX, float scaleY);
    void SetQuadPosition(float fx, float fy);
    void SetQuadSize(float fx, float fy, bool refresh);
    void SetUVRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    bool IsOpaqueAt(int32_t x, int32_t y) const;
    void GetScreenCorrection(int32_t& dx, int32_t& dy) const;

    Component* HitTest(int32_t x, int32_t y) override;
    void CollectByKind(std::vector<Component*>& list, int32_t kind) override;
    void GetContentOffset(int32_t& dx, int32_t& dy) override { GetScreenCorrection(dx, dy); }
    void RefreshLayout() override;
    void Draw() override;

    GuiTexture* GetTexture() const { return m_texture; }
    const GuiRect* GetUVRect() const { return m_uvRect; }
    // The right and bottom of the shown texel rectangle as fractions of the texture.
    float GetQuadScaleX() const { return m_uvScaleX; }
    float GetQuadScaleY() const { return m_uvScaleY; }
    SpriteTransform* GetQuad() const { return m_quad; }
    void SetAlphaHitTest(bool on) { m_alphaHitTest = on; }

protected:
    Picture(int32_t kind, Container* parent);
    void DrawTexture(GuiTexture* texture) const;
    // Shows a texture the caller keeps, without refitting the rectangle.
    void SetTextureMember(GuiTexture* texture);

private:
    GuiRect& EnsureUVRect();
    GuiRect* TakeUVRect();
    // Gives back the reference of a texture looked up by name.
    void DropTextureReference();

    GuiTexture* m_texture = nullptr;
    bool m_holdsTextureReference = false;
    // From the manager's pool; the picture's own rect while no manager runs.
    GuiRect* m_uvRect = nullptr;
    GuiRect m_ownUVRect{};
    SpriteTransform* m_quad = nullptr;
    bool m_alphaHitTest = true;
    float m_uvScaleX = 1.0f;
    float m_uvScaleY = 1.0f;
};

} // namespace gui
