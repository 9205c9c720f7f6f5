#pragma once
// A counted reference on a texture of the texture manager. A grid's look keeps
// the textures of template pictures that the layer deletes after reading them:
// without a reference of its own the look would point at a texture the last
// template's deletion freed.

class GuiTexture;

class HeldTexture
{
public:
    HeldTexture() = default;
    explicit HeldTexture(GuiTexture* texture);
    HeldTexture(const HeldTexture& other);
    HeldTexture& operator=(const HeldTexture& other);
    ~HeldTexture();

    GuiTexture* Get() const { return m_texture; }

private:
    void Drop();

    GuiTexture* m_texture = nullptr;
};
