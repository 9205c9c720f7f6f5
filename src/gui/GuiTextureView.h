#pragma once
// A developer's view of a render pass: a hidden, screen-sized container with
// one picture in the top-right corner that shows a texture the 3D renderer
// draws into. A press on the picture hides it again.

#include "core/Singleton.h"
#include "gui/Container.h"

class GuiRenderTexture;
class GuiTexture;

namespace gui {

class Picture;

class GuiTextureView final : public Container
{
public:
    GuiTextureView();
    ~GuiTextureView() override;

    bool Initialize();
    void SetTexture(const GuiRenderTexture* texture);

    Picture* GetPicture() const { return m_picture; }
    GuiTexture* GetTexture() const { return m_texture; }

protected:
    void ChildRemoved(const Component* child) override;

private:
    void ReleaseTexture();

    Picture* m_picture = nullptr;
    GuiTexture* m_texture = nullptr;
};

inline GuiTextureView& GUITEXTUREVIEW()
{
    return Singleton<GuiTextureView>::Instance();
}

} // namespace gui
