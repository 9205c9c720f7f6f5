#pragma once
// A thumbnail of the gallery: a button that shows one screenshot and holds
// that picture's texture until it goes.

#include "gui/widgets/Button.h"

class GuiTexture;

class GuiGalleryPic final : public gui::Button
{
public:
    GuiGalleryPic() = default;
    ~GuiGalleryPic() override;

    // Takes over the reference that the texture manager handed out.
    void SetTexture(GuiTexture* texture) { m_texture = texture; }
    GuiTexture* GetTexture() const { return m_texture; }

private:
    GuiTexture* m_texture = nullptr;
};
